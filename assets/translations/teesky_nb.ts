<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>teesky::CompareRowItem</name>
    <message>
        <location filename="../../forecast/comparescreen.cpp" line="+234"/>
        <source>Offline</source>
        <translation>Uten nett</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Loading the forecast…</source>
        <translation>Laster inn værvarselet…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No forecast for this day</source>
        <translation>Ikke noe værvarsel for denne dagen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast could not be loaded.</source>
        <translation>Værvarselet kunne ikke lastes inn.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loads the forecast of %1 again</source>
        <translation>Laster inn værvarselet for %1 på nytt</translation>
    </message>
</context>
<context>
    <name>teesky::CompareScreen</name>
    <message>
        <location line="-233"/>
        <source>about %1</source>
        <translation>omtrent %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Åpner værvarselet for denne banen</translation>
    </message>
    <message>
        <location line="+284"/>
        <source>Best tee time %1</source>
        <translation>Beste starttid %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No tee time</source>
        <translation>Ingen starttid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Bft, gusts %2 m/s</source>
        <translation>%1 Bft, kast %2 m/s</translation>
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
        <translation>Mørketid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise %1, no sunset</source>
        <translation>Soloppgang %1, ingen solnedgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise, sunset %1</source>
        <translation>Ingen soloppgang, solnedgang %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight %1–%2</source>
        <translation>Dagslys %1–%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 next day</source>
        <translation>%1 neste dag</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: loading the forecast.</source>
        <translation>%1: laster inn værvarselet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast could not be loaded.</source>
        <translation>Værvarselet kunne ikke lastes inn.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 Try again is the next control.</source>
        <translation>%1: %2 Knappen Prøv igjen kommer etter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no forecast for this day.</source>
        <translation>%1: ikke noe værvarsel for denne dagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rating %1 of 10</source>
        <translation>karakter %1 av 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rated</source>
        <translation>ikke vurdert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>beste starttid %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no tee time</source>
        <translation>ingen starttid</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1</source>
        <translation>opptil %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wind force %1</source>
        <translation>vindstyrke %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gusts up to %1 metres per second</source>
        <translation>vindkast opptil %1 meter per sekund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 millimetres of rain in daylight</source>
        <translation>%1 millimeter regn i dagslys</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>sola går ikke ned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>sola står ikke opp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunrise %1, no sunset</source>
        <translation>soloppgang %1, ingen solnedgang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no sunrise, sunset %1</source>
        <translation>ingen soloppgang, solnedgang %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>daylight from %1 to %2</source>
        <translation>dagslys fra %1 til %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 the next day</source>
        <translation>%1 neste dag</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from the offline copy</source>
        <translation>fra den lagrede kopien</translation>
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
        <translation>Tilbake til søket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaves the comparison for the course search</source>
        <translation>Går fra sammenligningen til banesøket</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Shows the figures of this day</source>
        <translation>Viser tallene for denne dagen</translation>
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
        <translation>Tjenesten svarer ikke akkurat nå: banelisten kunne ikke lastes inn. Prøv igjen om litt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course list could not be loaded. Check your connection and try again.</source>
        <translation>Banelisten kunne ikke lastes inn. Sjekk tilkoblingen og prøv igjen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The course list could not be read. Try again in a moment.</source>
        <translation>Banelisten kunne ikke leses. Prøv igjen om litt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course list is not available right now. Try again in a moment.</source>
        <translation>Banelisten er ikke tilgjengelig akkurat nå. Prøv igjen om litt.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>This course could not be opened. Please pick it again.</source>
        <translation>Banen kunne ikke åpnes. Velg den på nytt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The service is not answering right now: the forecast for %1 could not be loaded. Try again in a moment.</source>
        <translation>Tjenesten svarer ikke akkurat nå: værvarselet for %1 kunne ikke lastes inn. Prøv igjen om litt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forecast for %1 could not be loaded. Check your connection and try again.</source>
        <translation>Værvarselet for %1 kunne ikke lastes inn. Sjekk tilkoblingen og prøv igjen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Værvarselet for %1 kunne ikke leses. Prøv igjen om litt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast for %1 has no weather to show yet. Try again in a moment.</source>
        <translation>Værvarselet for %1 har ikke noe vær å vise ennå. Prøv igjen om litt.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The forecast kept for %1 is too old to show, and no new one could be loaded. Try again in a moment.</source>
        <translation>Det lagrede værvarselet for %1 er for gammelt til å vises, og det gikk ikke å laste inn et nytt. Prøv igjen om litt.</translation>
    </message>
</context>
<context>
    <name>teesky::CourseHeading</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+56"/>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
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
        <translation>Viser et værvarsel</translation>
    </message>
</context>
<context>
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+70"/>
        <source>Close</source>
        <extracomment>Button closing the message bar</extracomment>
        <translation>Lukk</translation>
    </message>
    <message>
        <location filename="../../app/loadbar.h" line="+21"/>
        <source>Closes this message</source>
        <translation>Lukker denne meldingen</translation>
    </message>
</context>
<context>
    <name>teesky::PlaceholderBanner</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+35"/>
        <source>Ad placeholder (test banner)</source>
        <translation>Annonseplass (testbanner)</translation>
    </message>
</context>
<context>
    <name>teesky::SearchFieldArt</name>
    <message>
        <location filename="../../search/artwork.cpp" line="+75"/>
        <source>Course, town or keyword</source>
        <translation>Bane, sted eller søkeord</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search courses</source>
        <translation>Søk etter baner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a course&apos;s name, its town or a keyword; Enter opens the first course found</source>
        <translation>Skriv en del av banens navn, stedet eller et søkeord; Enter åpner den første banen som blir funnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the courses that match the text typed at once</source>
        <translation>Viser med en gang banene som passer til teksten du har skrevet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggest a course</source>
        <translation>Foreslå en bane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens a form to tell us about a course that is missing</source>
        <translation>Åpner et skjema der du kan fortelle oss om en bane som mangler</translation>
    </message>
</context>
<context>
    <name>teesky::SimulatedAdExtension</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+63"/>
        <source>Advertisement placeholder
(test interstitial)</source>
        <translation>Plassholder for annonse
(test av mellomsideannonse)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Close</source>
        <extracomment>Button closing the full-screen advertisement</extracomment>
        <translation>Lukk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Lukker annonsen og går tilbake til appen</translation>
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
        <translation>ukjent</translation>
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
        <translation>sørøst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south</source>
        <translation>sør</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-west</source>
        <translation>sørvest</translation>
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
        <translation>golf %1 av 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>golf not rated</source>
        <translation>golf ikke vurdert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest temperature not known</source>
        <translation>høyeste temperatur ukjent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest %1</source>
        <translation>høyeste %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, gusts up to %2 Beaufort, %3 m/s</source>
        <translation>%1, vindkast opptil %2 beaufort, %3 meter per sekund</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UV %1 %2</source>
        <translation>UV %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UV not known</source>
        <translation>UV ukjent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>beste starttid %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A forecast day</source>
        <translation>En dag i værvarselet</translation>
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
        <translation>skydekke %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point %1</source>
        <translation>duggpunkt %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>sola går ikke ned</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>sola står ikke opp</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sunrise about %1</source>
        <translation>soloppgang omtrent %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunrise %1</source>
        <translation>soloppgang %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sunset about %1 the next day</source>
        <translation>solnedgang omtrent %1 neste dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset %1 the next day</source>
        <translation>solnedgang %1 neste dag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset about %1</source>
        <translation>solnedgang omtrent %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunset %1</source>
        <translation>solnedgang %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Enter switches the details between the rating and the UV level.</source>
        <translation>%1. Enter bytter detaljene mellom golfkarakteren og UV-nivået.</translation>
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
        <translation>%1 perioder i værvarselet; venstre og høyre piltast blar gjennom dem</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back to the search</source>
        <translation>Tilbake til søket</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leaves this forecast for the course search</source>
        <translation>Går fra dette værvarselet til banesøket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Call the course</source>
        <translation>Ring banen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls %1</source>
        <translation>Ringer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the course&apos;s web site</source>
        <translation>Åpne banens nettside</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens %1 in the browser</source>
        <translation>Åpner %1 i nettleseren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show temperatures in Fahrenheit</source>
        <translation>Vis temperaturer i fahrenheit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Celsius now</source>
        <translation>Temperaturene vises nå i celsius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show temperatures in Celsius</source>
        <translation>Vis temperaturer i celsius</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Fahrenheit now</source>
        <translation>Temperaturene vises nå i fahrenheit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from favorites</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is a favorite</source>
        <translation>Denne banen er en favoritt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to favorites</source>
        <translation>Legg til i favoritter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is not a favorite</source>
        <translation>Denne banen er ikke en favoritt</translation>
    </message>
    <message>
        <location filename="../../forecast/forecastaccessible.cpp" line="+81"/>
        <source>Period %1 of %2</source>
        <translation>Periode %1 av %2</translation>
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
        <translation>Ditt navn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your e-mailaddress</source>
        <translation>Din e-postadresse</translation>
    </message>
    <message>
        <location filename="../../search/formvalidator.cpp" line="-5"/>
        <source>Course Name is required!</source>
        <translation>Banenavn må fylles ut!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Name is not valid!</source>
        <translation>Banenavnet er ugyldig!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country is required!</source>
        <translation>Land må fylles ut!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country is not valid!</source>
        <translation>Landet er ugyldig!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name is required!</source>
        <translation>Navnet ditt må fylles ut!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name is not valid!</source>
        <translation>Navnet er ugyldig!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email is required!</source>
        <translation>E-post må fylles ut!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email must be valid!</source>
        <translation>E-postadressen må være gyldig!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Field %1 is too small !</source>
        <translation>Feltet %1 er for kort!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field %1 is not valid !</source>
        <translation>Feltet %1 er ugyldig!</translation>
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
        <translation>fuktighet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clouds</source>
        <translation>skyer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dew point</source>
        <translation>duggpunkt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sunrise</source>
        <translation>soloppgang</translation>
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
        <translation>kast</translation>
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
        <translation>Høy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very High</source>
        <translation>Svært høy</translation>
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
        <translation>Værvarselet for %1 kunne ikke leses. Prøv igjen om litt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Offline: forecast from %1</source>
        <translation>Uten nett: varsel fra %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service is not answering right now: forecast from %1</source>
        <translation>Tjenesten svarer ikke akkurat nå: varsel fra %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forecast from %1</source>
        <translation>Varsel fra %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Forecast periods</source>
        <translation>Perioder i værvarselet</translation>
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
        <translation>Del av forslaget; Enter går videre til neste felt</translation>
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
        <translation>Lukk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Lukker skjemaet; det du har skrevet, blir tatt vare på</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>form ok!</source>
        <translation>skjema ok!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 succesfully suggested. Thank you for your input!</source>
        <translation>%1 er foreslått. Takk for tipset!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Something went wrong. Please try again later!</source>
        <translation>Noe gikk galt. Prøv igjen senere!</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+35"/>
        <source>Best tee time %1</source>
        <translation>Beste starttid %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Polar day</source>
        <translation>Midnattssol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polar night</source>
        <translation>Mørketid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not set</source>
        <translation>sola går ikke ned</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the sun does not rise</source>
        <translation>sola står ikke opp</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>sunset next day</source>
        <translation>går ned neste dag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunrise</source>
        <translation>ingen soloppgang</translation>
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
        <translation>Dette systemet har ikke noe program for telefonsamtaler. Banens nummer er %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>This system has no program for web pages. The course&apos;s site is %1.</source>
        <translation>Dette systemet har ikke noe program for nettsider. Banens nettside er %1.</translation>
    </message>
</context>
<context>
    <name>teesky::main</name>
    <message>
        <location filename="../../app/main.cpp" line="+343"/>
        <source>Try again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes this message</source>
        <translation>Lukker denne meldingen</translation>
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
        <translation>Søk etter bane</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Courses found</source>
        <translation>Baner funnet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses that match the search, or those near you</source>
        <translation>Banene som passer til søket, eller de som ligger nær deg</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+237"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Åpner værvarselet for denne banen</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Prøv en annen del av navnet, stedet eller et søkeord</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>The service is not answering right now: this course could not be loaded. Try again in a moment.</source>
        <translation>Tjenesten svarer ikke akkurat nå: banen kunne ikke lastes inn. Prøv igjen om litt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This course could not be loaded. Check your connection and try again.</source>
        <translation>Banen kunne ikke lastes inn. Sjekk tilkoblingen og prøv igjen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This course could not be found. Try again or pick another course.</source>
        <translation>Fant ikke banen. Prøv igjen, eller velg en annen bane.</translation>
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
        <translation>Banene som er merket som favoritter</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.h" line="+54"/>
        <source>Sorry, no matching courses..</source>
        <translation>Beklager, ingen baner funnet..</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+32"/>
        <source>Compare</source>
        <translation>Sammenlign</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compares the favourites for one day</source>
        <translation>Sammenligner favorittene for én dag</translation>
    </message>
</context>
</TS>
