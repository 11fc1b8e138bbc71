<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+55"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+125"/>
        <source>The service is not answering right now: the course list could not be loaded. Try again in a moment.</source>
        <translation>Der Dienst antwortet gerade nicht: Die Platzliste konnte nicht geladen werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course list could not be loaded. Check your connection and try again.</source>
        <translation>Die Platzliste konnte nicht geladen werden. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The course list could not be read. Try again in a moment.</source>
        <translation>Die Platzliste konnte nicht gelesen werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course list is not available right now. Try again in a moment.</source>
        <translation>Die Platzliste ist gerade nicht verfügbar. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>This course could not be opened. Please pick it again.</source>
        <translation>Dieser Platz konnte nicht geöffnet werden. Bitte wähle ihn noch einmal.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The service is not answering right now: the forecast for %1 could not be loaded. Try again in a moment.</source>
        <translation>Der Dienst antwortet gerade nicht: Die Vorhersage für %1 konnte nicht geladen werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forecast for %1 could not be loaded. Check your connection and try again.</source>
        <translation>Die Vorhersage für %1 konnte nicht geladen werden. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Die Vorhersage für %1 konnte nicht gelesen werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast for %1 has no weather to show yet. Try again in a moment.</source>
        <translation>Für %1 gibt es noch keine Wetterdaten. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The forecast kept for %1 is too old to show, and no new one could be loaded. Try again in a moment.</source>
        <translation>Die gespeicherte Vorhersage für %1 ist zu alt, und eine neue konnte nicht geladen werden. Versuche es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+67"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../app/loadbar.h" line="+21"/>
        <source>Closes this message</source>
        <translation>Schließt diese Meldung</translation>
    </message>
</context>
<context>
    <name>teesky::PlaceholderBanner</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+34"/>
        <source>Ad placeholder (test banner)</source>
        <translation>Werbeplatzhalter (Testbanner)</translation>
    </message>
</context>
<context>
    <name>teesky::SearchFieldArt</name>
    <message>
        <location filename="../../search/artwork.cpp" line="+75"/>
        <source>Course, town or keyword</source>
        <translation>Platz, Ort oder Stichwort</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search courses</source>
        <translation>Plätze suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a course&apos;s name, its town or a keyword; Enter opens the first course found</source>
        <translation>Gib einen Teil des Platznamens, den Ort oder ein Stichwort ein; die Eingabetaste öffnet den ersten gefundenen Platz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the courses that match the text typed at once</source>
        <translation>Zeigt sofort die Plätze, die zum eingegebenen Text passen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggest a course</source>
        <translation>Platz vorschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens a form to tell us about a course that is missing</source>
        <translation>Öffnet ein Formular, mit dem du uns einen fehlenden Platz meldest</translation>
    </message>
</context>
<context>
    <name>teesky::SimulatedAdExtension</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+63"/>
        <source>Advertisement placeholder
(test interstitial)</source>
        <translation>Werbeplatzhalter
(Test-Vollbildanzeige)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Schließt die Werbung und kehrt zur App zurück</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+29"/>
        <source>Suggest a course</source>
        <translation>Platz vorschlagen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>teesky::UpperSessionArt</name>
    <message>
        <location filename="../../forecast/dayart.cpp" line="+88"/>
        <source>golf</source>
        <translation>Golf</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>gust</source>
        <translation>Böen</translation>
    </message>
</context>
<context>
    <name>teesky::courseForecast</name>
    <message>
        <location filename="../../forecast/courseforecast.cpp" line="+112"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Die Vorhersage für %1 konnte nicht gelesen werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2-%3, %4</source>
        <translation>%1 %2.%3., %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline: forecast from %1</source>
        <translation>Offline: Vorhersage, Stand %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service is not answering right now: forecast from %1</source>
        <translation>Der Dienst antwortet gerade nicht: Vorhersage, Stand %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forecast from %1</source>
        <translation>Vorhersage, Stand %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Forecast periods</source>
        <translation>Vorhersagezeiträume</translation>
    </message>
</context>
<context>
    <name>teesky::courseSuggester</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+62"/>
        <source>Part of the suggestion; Enter goes on to the next field</source>
        <translation>Teil des Vorschlags; die Eingabetaste springt zum nächsten Feld</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Sendet den Vorschlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Schließt das Formular; das Eingegebene bleibt erhalten</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+163"/>
        <source>Best tee time %1</source>
        <translation>Beste Startzeit %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Polar day</source>
        <translation>Polartag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polar night</source>
        <translation>Polarnacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not set</source>
        <translation>die Sonne geht nicht unter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the sun does not rise</source>
        <translation>die Sonne geht nicht auf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sunset next day</source>
        <translation>Untergang +1 Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunrise</source>
        <translation>kein Aufgang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunset</source>
        <translation>kein Untergang</translation>
    </message>
</context>
<context>
    <name>teesky::header</name>
    <message>
        <location filename="../../forecast/header.cpp" line="+166"/>
        <source>This system has no program for phone calls. The course&apos;s number is %1.</source>
        <translation>Auf diesem System gibt es kein Programm für Anrufe. Die Nummer des Platzes ist %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>This system has no program for web pages. The course&apos;s site is %1.</source>
        <translation>Auf diesem System gibt es kein Programm für Webseiten. Die Website des Platzes ist %1.</translation>
    </message>
</context>
<context>
    <name>teesky::main</name>
    <message>
        <location filename="../../app/main.cpp" line="+326"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes this message</source>
        <translation>Schließt diese Meldung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes TeeSky</source>
        <translation>Schließt TeeSky</translation>
    </message>
</context>
<context>
    <name>teesky::searchCourse</name>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+78"/>
        <source>Courses found</source>
        <translation>Gefundene Plätze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses that match the search, or those near you</source>
        <translation>Die Plätze, die zur Suche passen, oder die in deiner Nähe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+233"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Öffnet die Vorhersage für diesen Platz</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Versuche einen anderen Teil des Namens, den Ort oder ein Stichwort</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>The service is not answering right now: this course could not be loaded. Try again in a moment.</source>
        <translation>Der Dienst antwortet gerade nicht: Dieser Platz konnte nicht geladen werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This course could not be loaded. Check your connection and try again.</source>
        <translation>Dieser Platz konnte nicht geladen werden. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This course could not be found. Try again or pick another course.</source>
        <translation>Dieser Platz wurde nicht gefunden. Versuche es erneut oder wähle einen anderen Platz.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses marked as favorites</source>
        <translation>Die als Favoriten markierten Plätze</translation>
    </message>
</context>
</TS>
