<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+55"/>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+125"/>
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
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+67"/>
        <source>Close</source>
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
        <location filename="../../device/simulatedads.cpp" line="+34"/>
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
        <location line="+5"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Stänger annonsen och går tillbaka till appen</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+29"/>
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
    <name>teesky::UpperSessionArt</name>
    <message>
        <location filename="../../forecast/dayart.cpp" line="+88"/>
        <source>golf</source>
        <translation>golf</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>humidity</source>
        <translation>luftfuktighet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clouds</source>
        <translation>moln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point</source>
        <translation>daggpunkt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sunrise</source>
        <translation>soluppgång</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset</source>
        <translation>solnedgång</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>gust</source>
        <translation>byar</translation>
    </message>
</context>
<context>
    <name>teesky::courseForecast</name>
    <message>
        <location filename="../../forecast/courseforecast.cpp" line="+112"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Prognosen för %1 kunde inte läsas. Försök igen om en stund.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2-%3, %4</source>
        <translation>%1 %2/%3, %4</translation>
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
</context>
<context>
    <name>teesky::courseSuggester</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+62"/>
        <source>Part of the suggestion; Enter goes on to the next field</source>
        <translation>Del av förslaget; Enter går vidare till nästa fält</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Skickar förslaget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Stänger formuläret; det du har skrivit finns kvar</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+163"/>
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
        <location line="+8"/>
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
        <location filename="../../app/main.cpp" line="+326"/>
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
        <location filename="../../search/searchcourse.cpp" line="+78"/>
        <source>Courses found</source>
        <translation>Hittade banor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses that match the search, or those near you</source>
        <translation>Banorna som matchar sökningen, eller de i närheten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+233"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Öppnar prognosen för banan</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Prova en annan del av namnet, orten eller ett sökord</translation>
    </message>
    <message>
        <location line="+182"/>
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
        <location line="+36"/>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses marked as favorites</source>
        <translation>Banorna som är markerade som favoriter</translation>
    </message>
</context>
</TS>
