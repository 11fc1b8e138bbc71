<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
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
        <translation>Indlæser vejrudsigten…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No forecast for this day</source>
        <translation>Ingen vejrudsigt for denne dag</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast could not be loaded.</source>
        <translation>Vejrudsigten kunne ikke indlæses.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loads the forecast of %1 again</source>
        <translation>Indlæser vejrudsigten for %1 igen</translation>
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
        <translation>Åbner vejrudsigten for denne bane</translation>
    </message>
    <message>
        <location line="+284"/>
        <source>Best tee time %1</source>
        <translation>Bedste starttid %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No tee time</source>
        <translation>Ingen starttid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Bft, gusts %2 m/s</source>
        <translation>%1 Bft, stød %2 m/s</translation>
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
        <translation>Midnatssol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polar night</source>
        <translation>Mørketid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise %1, no sunset</source>
        <translation>Solopgang %1, ingen solnedgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise, sunset %1</source>
        <translation>Ingen solopgang, solnedgang %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight %1–%2</source>
        <translation>Dagslys %1–%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 next day</source>
        <translation>%1 næste dag</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: loading the forecast.</source>
        <translation>%1: indlæser vejrudsigten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast could not be loaded.</source>
        <translation>Vejrudsigten kunne ikke indlæses.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 Try again is the next control.</source>
        <translation>%1: %2 Knappen Prøv igen kommer derefter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no forecast for this day.</source>
        <translation>%1: ingen vejrudsigt for denne dag.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rating %1 of 10</source>
        <translation>karakter %1 ud af 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rated</source>
        <translation>ikke vurderet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>bedste starttid %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no tee time</source>
        <translation>ingen starttid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1</source>
        <translation>op til %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wind force %1</source>
        <translation>vindstyrke %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gusts up to %1 metres per second</source>
        <translation>vindstød op til %1 meter pr. sekund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 millimetres of rain in daylight</source>
        <translation>%1 millimeter regn i dagslys</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>solen går ikke ned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>solen står ikke op</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunrise %1, no sunset</source>
        <translation>solopgang %1, ingen solnedgang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no sunrise, sunset %1</source>
        <translation>ingen solopgang, solnedgang %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>daylight from %1 to %2</source>
        <translation>dagslys fra %1 til %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 the next day</source>
        <translation>%1 næste dag</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from the offline copy</source>
        <translation>fra den gemte kopi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Back to the search</source>
        <translation>Tilbage til søgningen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaves the comparison for the course search</source>
        <translation>Forlader sammenligningen og går til banesøgningen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Shows the figures of this day</source>
        <translation>Viser tallene for denne dag</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Favorites compared</source>
        <translation>Favoritter sammenlignet</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+82"/>
        <source>The service is not answering right now: the course list could not be loaded. Try again in a moment.</source>
        <translation>Tjenesten svarer ikke lige nu: banelisten kunne ikke indlæses. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course list could not be loaded. Check your connection and try again.</source>
        <translation>Banelisten kunne ikke indlæses. Tjek din forbindelse, og prøv igen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The course list could not be read. Try again in a moment.</source>
        <translation>Banelisten kunne ikke læses. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course list is not available right now. Try again in a moment.</source>
        <translation>Banelisten er ikke tilgængelig lige nu. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>This course could not be opened. Please pick it again.</source>
        <translation>Banen kunne ikke åbnes. Vælg den igen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The service is not answering right now: the forecast for %1 could not be loaded. Try again in a moment.</source>
        <translation>Tjenesten svarer ikke lige nu: vejrudsigten for %1 kunne ikke indlæses. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forecast for %1 could not be loaded. Check your connection and try again.</source>
        <translation>Vejrudsigten for %1 kunne ikke indlæses. Tjek din forbindelse, og prøv igen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Vejrudsigten for %1 kunne ikke læses. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast for %1 has no weather to show yet. Try again in a moment.</source>
        <translation>Vejrudsigten for %1 har endnu intet vejr at vise. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The forecast kept for %1 is too old to show, and no new one could be loaded. Try again in a moment.</source>
        <translation>Den gemte vejrudsigt for %1 er for gammel til at blive vist, og en ny kunne ikke indlæses. Prøv igen om lidt.</translation>
    </message>
</context>
<context>
    <name>teesky::CourseHeading</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+56"/>
        <source>Try again</source>
        <translation>Prøv igen</translation>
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
        <translation>Viser en vejrudsigt</translation>
    </message>
</context>
<context>
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+70"/>
        <source>Close</source>
        <extracomment>Button closing the message bar</extracomment>
        <translation>Luk</translation>
    </message>
    <message>
        <location filename="../../app/loadbar.h" line="+21"/>
        <source>Closes this message</source>
        <translation>Lukker denne besked</translation>
    </message>
</context>
<context>
    <name>teesky::PlaceholderBanner</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+35"/>
        <source>Ad placeholder (test banner)</source>
        <translation>Annonceplads (testbanner)</translation>
    </message>
</context>
<context>
    <name>teesky::SearchFieldArt</name>
    <message>
        <location filename="../../search/artwork.cpp" line="+75"/>
        <source>Course, town or keyword</source>
        <translation>Bane, by eller søgeord</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search courses</source>
        <translation>Søg efter baner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a course&apos;s name, its town or a keyword; Enter opens the first course found</source>
        <translation>Skriv en del af banens navn, byen eller et søgeord; Enter åbner den første bane, der bliver fundet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the courses that match the text typed at once</source>
        <translation>Viser straks de baner, der passer til den tekst, du har skrevet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggest a course</source>
        <translation>Foreslå en bane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens a form to tell us about a course that is missing</source>
        <translation>Åbner en formular, hvor du kan fortælle os om en bane, der mangler</translation>
    </message>
</context>
<context>
    <name>teesky::SimulatedAdExtension</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+63"/>
        <source>Advertisement placeholder
(test interstitial)</source>
        <translation>Pladsholder for annonce
(test af mellemsideannonce)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <extracomment>Button closing the full-screen advertisement</extracomment>
        <translation>Luk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Lukker annoncen og går tilbage til appen</translation>
    </message>
</context>
<context>
    <name>teesky::SpokenText</name>
    <message>
        <location filename="../../forecast/spokentext.cpp" line="-8"/>
        <source>wind %1 Beaufort</source>
        <translation>vind %1 beaufort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 from the %2</source>
        <translation>%1 fra %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>not known</source>
        <translation>ukendt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>north-east</source>
        <translation>nordøst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>east</source>
        <translation>øst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-east</source>
        <translation>sydøst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south</source>
        <translation>syd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-west</source>
        <translation>sydvest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>west</source>
        <translation>vest</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>north-west</source>
        <translation>nordvest</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>golf %1 of 10</source>
        <translation>golf %1 ud af 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>golf not rated</source>
        <translation>golf ikke vurderet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest temperature not known</source>
        <translation>højeste temperatur ukendt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest %1</source>
        <translation>højeste %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, gusts up to %2 Beaufort, %3 m/s</source>
        <translation>%1, vindstød op til %2 beaufort, %3 meter pr. sekund</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UV %1 %2</source>
        <translation>UV %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UV not known</source>
        <translation>UV ukendt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>bedste starttid %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A forecast day</source>
        <translation>En dag i vejrudsigten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Humidity %1</source>
        <translation>Luftfugtighed %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cloudiness %1</source>
        <translation>skydække %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point %1</source>
        <translation>dugpunkt %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>solen går ikke ned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>solen står ikke op</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sunrise about %1</source>
        <translation>solopgang omkring %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunrise %1</source>
        <translation>solopgang %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sunset about %1 the next day</source>
        <translation>solnedgang omkring %1 næste dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset %1 the next day</source>
        <translation>solnedgang %1 næste dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset about %1</source>
        <translation>solnedgang omkring %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunset %1</source>
        <translation>solnedgang %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Enter switches the details between the rating and the UV level.</source>
        <translation>%1. Enter skifter detaljerne mellem golfkarakteren og UV-niveauet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 mm rain</source>
        <translation>%1 millimeter regn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no rain</source>
        <translation>ingen regn</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 forecast periods; the left and right arrow keys move through them</source>
        <translation>%1 perioder i vejrudsigten; venstre og højre piletast bladrer gennem dem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back to the search</source>
        <translation>Tilbage til søgningen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leaves this forecast for the course search</source>
        <translation>Forlader denne vejrudsigt og går til banesøgningen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Call the course</source>
        <translation>Ring til banen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls %1</source>
        <translation>Ringer til %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the course&apos;s web site</source>
        <translation>Åbn banens hjemmeside</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens %1 in the browser</source>
        <translation>Åbner %1 i browseren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show temperatures in Fahrenheit</source>
        <translation>Vis temperaturer i fahrenheit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Celsius now</source>
        <translation>Temperaturerne vises nu i celsius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show temperatures in Celsius</source>
        <translation>Vis temperaturer i celsius</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Fahrenheit now</source>
        <translation>Temperaturerne vises nu i fahrenheit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from favorites</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is a favorite</source>
        <translation>Denne bane er en favorit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to favorites</source>
        <translation>Føj til favoritter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is not a favorite</source>
        <translation>Denne bane er ikke en favorit</translation>
    </message>
    <message>
        <location filename="../../forecast/forecastaccessible.cpp" line="+81"/>
        <source>Period %1 of %2</source>
        <translation>Periode %1 af %2</translation>
    </message>
</context>
<context>
    <name>teesky::StripLayout</name>
    <message>
        <location filename="../../forecast/striplayout.cpp" line="+58"/>
        <source>Today</source>
        <extracomment>The first day of the forecast strip</extracomment>
        <translation>I dag</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+31"/>
        <source>Suggest a course</source>
        <translation>Foreslå en bane</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestionForm</name>
    <message>
        <location line="+86"/>
        <location filename="../../search/formvalidator.cpp" line="+22"/>
        <source>Course Name</source>
        <translation>Banenavn</translation>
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
        <translation>Dit navn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your e-mailaddress</source>
        <translation>Din e-mailadresse</translation>
    </message>
    <message>
        <location filename="../../search/formvalidator.cpp" line="-5"/>
        <source>Course Name is required!</source>
        <translation>Banenavn skal udfyldes!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Name is not valid!</source>
        <translation>Banenavnet er ugyldigt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country is required!</source>
        <translation>Land skal udfyldes!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country is not valid!</source>
        <translation>Landet er ugyldigt!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name is required!</source>
        <translation>Dit navn skal udfyldes!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name is not valid!</source>
        <translation>Navnet er ugyldigt!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email is required!</source>
        <translation>E-mail skal udfyldes!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email must be valid!</source>
        <translation>E-mailadressen skal være gyldig!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Field %1 is too small !</source>
        <translation>Feltet %1 er for kort!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field %1 is not valid !</source>
        <translation>Feltet %1 er ugyldigt!</translation>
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
        <translation>fugtighed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clouds</source>
        <translation>skyer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dew point</source>
        <translation>dugpunkt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sunrise</source>
        <translation>solopgang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunset</source>
        <translation>solnedgang</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <source>gust</source>
        <extracomment>Caption under the gust speed in m/s; very little room
----------
Caption under the gust force in Beaufort; very little room</extracomment>
        <translation>stød</translation>
    </message>
</context>
<context>
    <name>teesky::UvLevel</name>
    <message>
        <location filename="../../forecast/golfrating.cpp" line="+4"/>
        <source>Low</source>
        <extracomment>UV level of the UV index (WHO scale); shown after the number, little room</extracomment>
        <translation>Lav</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <translation>Moderat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very High</source>
        <translation>Meget høj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extreme</source>
        <translation>Ekstrem</translation>
    </message>
</context>
<context>
    <name>teesky::courseForecast</name>
    <message>
        <location filename="../../forecast/courseforecast.cpp" line="+113"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Vejrudsigten for %1 kunne ikke læses. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Offline: forecast from %1</source>
        <translation>Offline: vejrudsigt fra %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service is not answering right now: forecast from %1</source>
        <translation>Tjenesten svarer ikke lige nu: vejrudsigt fra %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forecast from %1</source>
        <translation>Vejrudsigt fra %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Forecast periods</source>
        <translation>Perioder i vejrudsigten</translation>
    </message>
    <message>
        <location line="+224"/>
        <source>Bft</source>
        <extracomment>Abbreviation of Beaufort, after the wind force on the chart</extracomment>
        <translation>Bft</translation>
    </message>
    <message>
        <location line="-275"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>teesky::courseSuggester</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="-24"/>
        <source>Part of the suggestion; Enter goes on to the next field</source>
        <translation>Del af forslaget; Enter går videre til næste felt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Sender forslaget</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>Spoken name of the button closing the suggestion form</extracomment>
        <translation>Luk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Lukker formularen; det, du har skrevet, bliver gemt</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>form ok!</source>
        <translation>formular ok!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 succesfully suggested. Thank you for your input!</source>
        <translation>%1 er foreslået. Tak for dit bidrag!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Something went wrong. Please try again later!</source>
        <translation>Noget gik galt. Prøv igen senere!</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+35"/>
        <source>Best tee time %1</source>
        <translation>Bedste starttid %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Polar day</source>
        <translation>Midnatssol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polar night</source>
        <translation>Mørketid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not set</source>
        <translation>solen går ikke ned</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the sun does not rise</source>
        <translation>solen står ikke op</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>sunset next day</source>
        <translation>går ned næste dag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunrise</source>
        <translation>ingen solopgang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunset</source>
        <translation>ingen solnedgang</translation>
    </message>
</context>
<context>
    <name>teesky::header</name>
    <message>
        <location filename="../../forecast/header.cpp" line="+166"/>
        <source>This system has no program for phone calls. The course&apos;s number is %1.</source>
        <translation>Dette system har intet program til opkald. Banens nummer er %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>This system has no program for web pages. The course&apos;s site is %1.</source>
        <translation>Dette system har intet program til websider. Banens hjemmeside er %1.</translation>
    </message>
</context>
<context>
    <name>teesky::main</name>
    <message>
        <location filename="../../app/main.cpp" line="+343"/>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes this message</source>
        <translation>Lukker denne besked</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes TeeSky</source>
        <translation>Lukker TeeSky</translation>
    </message>
</context>
<context>
    <name>teesky::searchCourse</name>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+66"/>
        <source>Search Course</source>
        <translation>Søg efter bane</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Courses found</source>
        <translation>Fundne baner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses that match the search, or those near you</source>
        <translation>De baner, der passer til søgningen, eller dem i nærheden af dig</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+237"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Åbner vejrudsigten for denne bane</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Prøv en anden del af navnet, byen eller et søgeord</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>The service is not answering right now: this course could not be loaded. Try again in a moment.</source>
        <translation>Tjenesten svarer ikke lige nu: banen kunne ikke indlæses. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This course could not be loaded. Check your connection and try again.</source>
        <translation>Banen kunne ikke indlæses. Tjek din forbindelse, og prøv igen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This course could not be found. Try again or pick another course.</source>
        <translation>Banen blev ikke fundet. Prøv igen, eller vælg en anden bane.</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+5"/>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The courses marked as favorites</source>
        <translation>De baner, der er markeret som favoritter</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.h" line="+54"/>
        <source>Sorry, no matching courses..</source>
        <translation>Beklager, ingen baner fundet..</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+32"/>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compares the favourites for one day</source>
        <translation>Sammenligner favoritterne for én dag</translation>
    </message>
</context>
</TS>
