<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+55"/>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+125"/>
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
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+67"/>
        <source>Close</source>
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
        <location filename="../../device/simulatedads.cpp" line="+34"/>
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
        <location line="+5"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Lukker annoncen og går tilbage til appen</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+29"/>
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
    <name>teesky::UpperSessionArt</name>
    <message>
        <location filename="../../forecast/dayart.cpp" line="+88"/>
        <source>golf</source>
        <translation>golf</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>humidity</source>
        <translation>fugtighed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clouds</source>
        <translation>skyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point</source>
        <translation>dugpunkt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sunrise</source>
        <translation>solopgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset</source>
        <translation>solnedgang</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>gust</source>
        <translation>stød</translation>
    </message>
</context>
<context>
    <name>teesky::courseForecast</name>
    <message>
        <location filename="../../forecast/courseforecast.cpp" line="+112"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Vejrudsigten for %1 kunne ikke læses. Prøv igen om lidt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2-%3, %4</source>
        <translation>%1 %2.%3., %4</translation>
    </message>
    <message>
        <location line="+3"/>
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
</context>
<context>
    <name>teesky::courseSuggester</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+62"/>
        <source>Part of the suggestion; Enter goes on to the next field</source>
        <translation>Del af forslaget; Enter går videre til næste felt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Sender forslaget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Lukker formularen; det, du har skrevet, bliver gemt</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+163"/>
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
        <location line="+8"/>
        <source>sunset next day</source>
        <translation>solnedgang næste dag</translation>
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
        <location filename="../../app/main.cpp" line="+326"/>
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
        <location filename="../../search/searchcourse.cpp" line="+78"/>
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
        <location line="+233"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Åbner vejrudsigten for denne bane</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Prøv en anden del af navnet, byen eller et søgeord</translation>
    </message>
    <message>
        <location line="+182"/>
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
        <location line="+36"/>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses marked as favorites</source>
        <translation>De baner, der er markeret som favoritter</translation>
    </message>
</context>
</TS>
