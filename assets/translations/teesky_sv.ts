<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>teesky::CompareRowItem</name>
    <message>
        <location filename="../../forecast/comparescreen.cpp" line="+234"/>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Loading the forecast…</source>
        <translation>Laddar prognosen…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No forecast for this day</source>
        <translation>Ingen prognos för dagen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast could not be loaded.</source>
        <translation>Prognosen kunde inte laddas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loads the forecast of %1 again</source>
        <translation>Laddar prognosen för %1 igen</translation>
    </message>
</context>
<context>
    <name>teesky::CompareScreen</name>
    <message>
        <location line="-233"/>
        <source>about %1</source>
        <translation>omkring %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Öppnar prognosen för banan</translation>
    </message>
    <message>
        <location line="+284"/>
        <source>Best tee time %1</source>
        <translation>Bästa starttid %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No tee time</source>
        <translation>Ingen starttid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Bft, gusts %2 m/s</source>
        <translation>%1 Bft, byar %2 m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Bft</source>
        <translation>%1 Bft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rain %1 mm</source>
        <translation>Regn %1 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Polar day</source>
        <translation>Midnattssol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polar night</source>
        <translation>Polarnatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise %1, no sunset</source>
        <translation>Soluppgång %1, ingen solnedgång</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise, sunset %1</source>
        <translation>Ingen soluppgång, solnedgång %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight %1–%2</source>
        <translation>Dagsljus %1–%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 next day</source>
        <translation>%1 nästa dag</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: loading the forecast.</source>
        <translation>%1: laddar prognosen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast could not be loaded.</source>
        <translation>Prognosen kunde inte laddas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 Try again is the next control.</source>
        <translation>%1: %2 Därefter kommer knappen Försök igen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no forecast for this day.</source>
        <translation>%1: ingen prognos för dagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rating %1 of 10</source>
        <translation>golfväder %1 av 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rated</source>
        <translation>utan betyg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>bästa starttid %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no tee time</source>
        <translation>ingen starttid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1</source>
        <translation>upp till %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wind force %1</source>
        <translation>vindstyrka %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gusts up to %1 metres per second</source>
        <translation>byar upp till %1 meter per sekund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 millimetres of rain in daylight</source>
        <translation>%1 millimeter regn under dagsljus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>solen går inte ner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>solen går inte upp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunrise %1, no sunset</source>
        <translation>soluppgång %1, ingen solnedgång</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no sunrise, sunset %1</source>
        <translation>ingen soluppgång, solnedgång %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>daylight from %1 to %2</source>
        <translation>dagsljus från %1 till %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 the next day</source>
        <translation>%1 nästa dag</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from the offline copy</source>
        <translation>från den sparade kopian</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Today</source>
        <translation>Idag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tomorrow</source>
        <translation>Imorgon</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Back to the search</source>
        <translation>Tillbaka till sökningen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaves the comparison for the course search</source>
        <translation>Lämnar jämförelsen och går till bansökningen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Compare</source>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Shows the figures of this day</source>
        <translation>Visar siffrorna för den här dagen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Favorites compared</source>
        <translation>Jämförda favoriter</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+82"/>
        <source>The service is not answering right now: the course list could not be loaded. Try again in a moment.</source>
        <translation>Tjänsten svarar inte just nu: banlistan kunde inte laddas. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course list could not be loaded. Check your connection and try again.</source>
        <translation>Banlistan kunde inte laddas. Kontrollera anslutningen och försök igen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The course list could not be read. Try again in a moment.</source>
        <translation>Banlistan kunde inte läsas. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course list is not available right now. Try again in a moment.</source>
        <translation>Banlistan är inte tillgänglig just nu. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>This course could not be opened. Please pick it again.</source>
        <translation>Banan kunde inte öppnas. Välj den igen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The service is not answering right now: the forecast for %1 could not be loaded. Try again in a moment.</source>
        <translation>Tjänsten svarar inte just nu: prognosen för %1 kunde inte laddas. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forecast for %1 could not be loaded. Check your connection and try again.</source>
        <translation>Prognosen för %1 kunde inte laddas. Kontrollera anslutningen och försök igen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Prognosen för %1 kunde inte läsas. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast for %1 has no weather to show yet. Try again in a moment.</source>
        <translation>Det finns inget väder att visa för %1 än. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The forecast kept for %1 is too old to show, and no new one could be loaded. Try again in a moment.</source>
        <translation>Den sparade prognosen för %1 är för gammal att visa, och ingen ny kunde laddas. Försök igen om en stund.</translation>
    </message>
</context>
<context>
    <name>teesky::CourseHeading</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+56"/>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>teesky::Forecast</name>
    <message>
        <location filename="../../app/core/temperatureregistry.cpp" line="+37"/>
        <location filename="../../forecast/dayforecast.cpp" line="+130"/>
        <location filename="../../forecast/daysummary.cpp" line="+97"/>
        <location line="+2"/>
        <location filename="../../forecast/golfrating.cpp" line="+77"/>
        <location line="+19"/>
        <location filename="../../forecast/spokentext.cpp" line="+36"/>
        <source>N/A</source>
        <extracomment>Not available: a value the forecast lacks; little room</extracomment>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>teesky::KeepAwake</name>
    <message>
        <location filename="../../device/keepawake.cpp" line="+39"/>
        <source>Showing a forecast</source>
        <extracomment>Why the screen saver waits, as the desktop may show it</extracomment>
        <translation>Visar en prognos</translation>
    </message>
</context>
<context>
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+70"/>
        <source>Close</source>
        <extracomment>Button closing the message bar</extracomment>
        <translation>Stäng</translation>
    </message>
    <message>
        <location filename="../../app/loadbar.h" line="+21"/>
        <source>Closes this message</source>
        <translation>Stänger meddelandet</translation>
    </message>
</context>
<context>
    <name>teesky::PlaceholderBanner</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+35"/>
        <source>Ad placeholder (test banner)</source>
        <translation>Annonsplats (testbanner)</translation>
    </message>
</context>
<context>
    <name>teesky::SearchFieldArt</name>
    <message>
        <location filename="../../search/artwork.cpp" line="+75"/>
        <source>Course, town or keyword</source>
        <translation>Bana, ort eller sökord</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search courses</source>
        <translation>Sök banor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a course&apos;s name, its town or a keyword; Enter opens the first course found</source>
        <translation>Skriv en del av banans namn, orten eller ett sökord; Enter öppnar den första banan som hittas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the courses that match the text typed at once</source>
        <translation>Visar genast banorna som matchar det du har skrivit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggest a course</source>
        <translation>Föreslå en bana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens a form to tell us about a course that is missing</source>
        <translation>Öppnar ett formulär där du kan berätta för oss om en bana som saknas</translation>
    </message>
</context>
<context>
    <name>teesky::SimulatedAdExtension</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+63"/>
        <source>Advertisement placeholder
(test interstitial)</source>
        <translation>Annonsplats
(test av helsidesannons)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <extracomment>Button closing the full-screen advertisement</extracomment>
        <translation>Stäng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Stänger annonsen och går tillbaka till appen</translation>
    </message>
</context>
<context>
    <name>teesky::SpokenText</name>
    <message>
        <location filename="../../forecast/spokentext.cpp" line="-8"/>
        <source>wind %1 Beaufort</source>
        <translation>vind %1 Beaufort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 from the %2</source>
        <translation>%1 från %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>not known</source>
        <translation>okänt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>north-east</source>
        <translation>nordost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>east</source>
        <translation>ost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-east</source>
        <translation>sydost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south</source>
        <translation>syd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-west</source>
        <translation>sydväst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>west</source>
        <translation>väst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>north-west</source>
        <translation>nordväst</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>golf %1 of 10</source>
        <translation>golfväder %1 av 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>golf not rated</source>
        <translation>golfväder utan betyg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest temperature not known</source>
        <translation>högsta temperatur okänd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest %1</source>
        <translation>högst %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, gusts up to %2 Beaufort, %3 m/s</source>
        <translation>%1, byar upp till %2 Beaufort, %3 meter per sekund</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UV %1 %2</source>
        <translation>UV-index %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UV not known</source>
        <translation>UV-index okänt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>bästa starttid %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A forecast day</source>
        <translation>En prognosdag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Humidity %1</source>
        <translation>Luftfuktighet %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cloudiness %1</source>
        <translation>molnighet %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point %1</source>
        <translation>daggpunkt %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>solen går inte ner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>solen går inte upp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sunrise about %1</source>
        <translation>soluppgång omkring %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunrise %1</source>
        <translation>soluppgång %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sunset about %1 the next day</source>
        <translation>solnedgång omkring %1 nästa dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset %1 the next day</source>
        <translation>solnedgång %1 nästa dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset about %1</source>
        <translation>solnedgång omkring %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunset %1</source>
        <translation>solnedgång %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Enter switches the details between the rating and the UV level.</source>
        <translation>%1. Enter växlar detaljerna mellan golfbetyget och UV-nivån.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 mm rain</source>
        <translation>%1 millimeter regn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no rain</source>
        <translation>inget regn</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 forecast periods; the left and right arrow keys move through them</source>
        <translation>%1 prognosperioder; vänster- och högerpilen flyttar mellan dem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back to the search</source>
        <translation>Tillbaka till sökningen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leaves this forecast for the course search</source>
        <translation>Lämnar prognosen och går till bansökningen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Call the course</source>
        <translation>Ring banan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls %1</source>
        <translation>Ringer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the course&apos;s web site</source>
        <translation>Öppna banans webbplats</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens %1 in the browser</source>
        <translation>Öppnar %1 i webbläsaren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show temperatures in Fahrenheit</source>
        <translation>Visa temperaturer i Fahrenheit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Celsius now</source>
        <translation>Temperaturerna visas nu i Celsius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show temperatures in Celsius</source>
        <translation>Visa temperaturer i Celsius</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Fahrenheit now</source>
        <translation>Temperaturerna visas nu i Fahrenheit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from favorites</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is a favorite</source>
        <translation>Banan är en favorit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to favorites</source>
        <translation>Lägg till i favoriter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is not a favorite</source>
        <translation>Banan är inte en favorit</translation>
    </message>
    <message>
        <location filename="../../forecast/forecastaccessible.cpp" line="+81"/>
        <source>Period %1 of %2</source>
        <translation>Period %1 av %2</translation>
    </message>
</context>
<context>
    <name>teesky::StripLayout</name>
    <message>
        <location filename="../../forecast/striplayout.cpp" line="+58"/>
        <source>Today</source>
        <extracomment>The first day of the forecast strip</extracomment>
        <translation>Idag</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+31"/>
        <source>Suggest a course</source>
        <translation>Föreslå en bana</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestionForm</name>
    <message>
        <location line="+86"/>
        <location filename="../../search/formvalidator.cpp" line="+22"/>
        <source>Course Name</source>
        <translation>Banans namn</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../search/formvalidator.cpp" line="+3"/>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../search/formvalidator.cpp" line="+3"/>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your e-mailaddress</source>
        <translation>Din e-postadress</translation>
    </message>
    <message>
        <location filename="../../search/formvalidator.cpp" line="-5"/>
        <source>Course Name is required!</source>
        <translation>Ange banans namn!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Name is not valid!</source>
        <translation>Banans namn är ogiltigt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country is required!</source>
        <translation>Ange land!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country is not valid!</source>
        <translation>Landet är ogiltigt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name is required!</source>
        <translation>Ange ditt namn!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name is not valid!</source>
        <translation>Namnet är ogiltigt!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email is required!</source>
        <translation>Ange din e-postadress!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email must be valid!</source>
        <translation>E-postadressen är ogiltig!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Field %1 is too small !</source>
        <translation>Fältet %1 är för kort!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field %1 is not valid !</source>
        <translation>Fältet %1 är ogiltigt!</translation>
    </message>
</context>
<context>
    <name>teesky::UpperSessionArt</name>
    <message>
        <location filename="../../forecast/dayart.cpp" line="+89"/>
        <source>golf</source>
        <extracomment>Caption under the day&apos;s golf weather rating (0 to 10); keep it short</extracomment>
        <translation>golf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>humidity</source>
        <translation>luftfuktighet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clouds</source>
        <translation>moln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dew point</source>
        <translation>daggpunkt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sunrise</source>
        <translation>soluppgång</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunset</source>
        <translation>solnedgång</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <source>gust</source>
        <extracomment>Caption under the gust speed in m/s; very little room
----------
Caption under the gust force in Beaufort; very little room</extracomment>
        <translation>byar</translation>
    </message>
</context>
<context>
    <name>teesky::UvLevel</name>
    <message>
        <location filename="../../forecast/golfrating.cpp" line="+4"/>
        <source>Low</source>
        <extracomment>UV level of the UV index (WHO scale); shown after the number, little room</extracomment>
        <translation>Låg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <translation>Måttlig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very High</source>
        <translation>Mycket hög</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
</context>
<context>
    <name>teesky::courseForecast</name>
    <message>
        <location filename="../../forecast/courseforecast.cpp" line="+113"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Prognosen för %1 kunde inte läsas. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, %2</source>
        <translation>%1 kl. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline: forecast from %1</source>
        <translation>Offline: prognos från %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service is not answering right now: forecast from %1</source>
        <translation>Tjänsten svarar inte just nu: prognos från %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forecast from %1</source>
        <translation>Prognos från %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Forecast periods</source>
        <translation>Prognosperioder</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>Bft</source>
        <extracomment>Abbreviation of Beaufort, after the wind force on the chart</extracomment>
        <translation>Bft</translation>
    </message>
</context>
<context>
    <name>teesky::courseSuggester</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="-24"/>
        <source>Part of the suggestion; Enter goes on to the next field</source>
        <translation>Del av förslaget; Enter går vidare till nästa fält</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Skickar förslaget</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>Spoken name of the button closing the suggestion form</extracomment>
        <translation>Stäng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Stänger formuläret; det du har skrivit finns kvar</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>form ok!</source>
        <translation>Formuläret är ok!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 succesfully suggested. Thank you for your input!</source>
        <translation>%1 har föreslagits. Tack för ditt tips!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Something went wrong. Please try again later!</source>
        <translation>Något gick fel. Försök igen senare!</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+35"/>
        <source>Best tee time %1</source>
        <translation>Bästa starttid %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Polar day</source>
        <translation>Midnattssol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polar night</source>
        <translation>Polarnatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not set</source>
        <translation>solen går inte ner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the sun does not rise</source>
        <translation>solen går inte upp</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>sunset next day</source>
        <translation>går ner nästa dag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunrise</source>
        <translation>ingen soluppgång</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunset</source>
        <translation>ingen solnedgång</translation>
    </message>
</context>
<context>
    <name>teesky::header</name>
    <message>
        <location filename="../../forecast/header.cpp" line="+166"/>
        <source>This system has no program for phone calls. The course&apos;s number is %1.</source>
        <translation>Det här systemet har inget program för samtal. Banans nummer är %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>This system has no program for web pages. The course&apos;s site is %1.</source>
        <translation>Det här systemet har inget program för webbsidor. Banans webbplats är %1.</translation>
    </message>
</context>
<context>
    <name>teesky::main</name>
    <message>
        <location filename="../../app/main.cpp" line="+343"/>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes this message</source>
        <translation>Stänger meddelandet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes TeeSky</source>
        <translation>Stänger TeeSky</translation>
    </message>
</context>
<context>
    <name>teesky::searchCourse</name>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+66"/>
        <source>Search Course</source>
        <translation>Sök bana</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Courses found</source>
        <translation>Hittade banor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses that match the search, or those near you</source>
        <translation>Banor som matchar sökningen eller ligger nära dig</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+237"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Öppnar prognosen för banan</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Prova en annan del av namnet, orten eller ett sökord</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>The service is not answering right now: this course could not be loaded. Try again in a moment.</source>
        <translation>Tjänsten svarar inte just nu: banan kunde inte laddas. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This course could not be loaded. Check your connection and try again.</source>
        <translation>Banan kunde inte laddas. Kontrollera anslutningen och försök igen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This course could not be found. Try again or pick another course.</source>
        <translation>Banan hittades inte. Försök igen eller välj en annan bana.</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+5"/>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The courses marked as favorites</source>
        <translation>Banorna som är markerade som favoriter</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.h" line="+54"/>
        <source>Sorry, no matching courses..</source>
        <translation>Tyvärr hittades inga banor</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+32"/>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compares the favourites for one day</source>
        <translation>Jämför favoriterna för en dag</translation>
    </message>
</context>
</TS>
