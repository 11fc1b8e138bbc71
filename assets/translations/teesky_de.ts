<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Vorhersage wird geladen…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No forecast for this day</source>
        <translation>Keine Vorhersage für diesen Tag</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast could not be loaded.</source>
        <translation>Die Vorhersage konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loads the forecast of %1 again</source>
        <translation>Lädt die Vorhersage für %1 neu</translation>
    </message>
</context>
<context>
    <name>teesky::CompareScreen</name>
    <message>
        <location line="-233"/>
        <source>about %1</source>
        <translation>gegen %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Öffnet die Vorhersage für diesen Platz</translation>
    </message>
    <message>
        <location line="+284"/>
        <source>Best tee time %1</source>
        <translation>Beste Startzeit %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No tee time</source>
        <translation>Keine Startzeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Bft, gusts %2 m/s</source>
        <translation>%1 Bft, Böen %2 m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Bft</source>
        <translation>%1 Bft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rain %1 mm</source>
        <translation>Regen %1 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Polar day</source>
        <translation>Polartag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polar night</source>
        <translation>Polarnacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise %1, no sunset</source>
        <translation>Sonnenaufgang %1, kein Untergang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise, sunset %1</source>
        <translation>Kein Aufgang, Sonnenuntergang %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight %1–%2</source>
        <translation>Tageslicht %1–%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 next day</source>
        <translation>%1 am Folgetag</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: loading the forecast.</source>
        <translation>%1: Vorhersage wird geladen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast could not be loaded.</source>
        <translation>Die Vorhersage konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 Try again is the next control.</source>
        <translation>%1: %2 Danach folgt die Schaltfläche „Erneut versuchen“.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no forecast for this day.</source>
        <translation>%1: keine Vorhersage für diesen Tag.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rating %1 of 10</source>
        <translation>Golfwetter %1 von 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rated</source>
        <translation>nicht bewertet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>beste Startzeit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no tee time</source>
        <translation>keine Startzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wind force %1</source>
        <translation>Windstärke %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gusts up to %1 metres per second</source>
        <translation>Böen bis %1 Meter pro Sekunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 millimetres of rain in daylight</source>
        <translation>%1 Millimeter Regen bei Tageslicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>die Sonne geht nicht unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>die Sonne geht nicht auf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunrise %1, no sunset</source>
        <translation>Sonnenaufgang %1, kein Sonnenuntergang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no sunrise, sunset %1</source>
        <translation>kein Sonnenaufgang, Sonnenuntergang %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>daylight from %1 to %2</source>
        <translation>Tageslicht von %1 bis %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 the next day</source>
        <translation>%1 am Folgetag</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from the offline copy</source>
        <translation>aus der Offline-Kopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Back to the search</source>
        <translation>Zurück zur Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaves the comparison for the course search</source>
        <translation>Verlässt den Vergleich und öffnet die Platzsuche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Compare</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Shows the figures of this day</source>
        <translation>Zeigt die Werte dieses Tages</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Favorites compared</source>
        <translation>Favoriten im Vergleich</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+82"/>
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
    <name>teesky::CourseHeading</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+56"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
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
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>teesky::KeepAwake</name>
    <message>
        <location filename="../../device/keepawake.cpp" line="+39"/>
        <source>Showing a forecast</source>
        <extracomment>Why the screen saver waits, as the desktop may show it</extracomment>
        <translation>Zeigt eine Vorhersage</translation>
    </message>
</context>
<context>
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+70"/>
        <source>Close</source>
        <extracomment>Button closing the message bar</extracomment>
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
        <location filename="../../device/simulatedads.cpp" line="+35"/>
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
        <location line="+9"/>
        <source>Close</source>
        <extracomment>Button closing the full-screen advertisement</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Schließt die Werbung und kehrt zur App zurück</translation>
    </message>
</context>
<context>
    <name>teesky::SpokenText</name>
    <message>
        <location filename="../../forecast/spokentext.cpp" line="-8"/>
        <source>wind %1 Beaufort</source>
        <translation>Windstärke %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 from the %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>north</source>
        <translation>Nord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>north-east</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>east</source>
        <translation>Ost</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-east</source>
        <translation>Südost</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south</source>
        <translation>Süd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-west</source>
        <translation>Südwest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>west</source>
        <translation>West</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>north-west</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>golf %1 of 10</source>
        <translation>Golfwetter %1 von 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>golf not rated</source>
        <translation>Golfwetter nicht bewertet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest temperature not known</source>
        <translation>Höchsttemperatur unbekannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest %1</source>
        <translation>Höchsttemperatur %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, gusts up to %2 Beaufort, %3 m/s</source>
        <translation>%1, Böen bis Stärke %2, %3 Meter pro Sekunde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UV %1 %2</source>
        <translation>UV-Index %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UV not known</source>
        <translation>UV-Index unbekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>beste Startzeit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A forecast day</source>
        <translation>Ein Vorhersagetag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Humidity %1</source>
        <translation>Luftfeuchtigkeit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cloudiness %1</source>
        <translation>Bewölkung %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point %1</source>
        <translation>Taupunkt %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>die Sonne geht nicht unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>die Sonne geht nicht auf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sunrise about %1</source>
        <translation>Sonnenaufgang gegen %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunrise %1</source>
        <translation>Sonnenaufgang %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sunset about %1 the next day</source>
        <translation>Sonnenuntergang gegen %1 am Folgetag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset %1 the next day</source>
        <translation>Sonnenuntergang %1 am Folgetag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset about %1</source>
        <translation>Sonnenuntergang gegen %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunset %1</source>
        <translation>Sonnenuntergang %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Enter switches the details between the rating and the UV level.</source>
        <translation>%1. Die Eingabetaste wechselt in den Details zwischen Golfwetter und UV-Index.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 mm rain</source>
        <translation>%1 Millimeter Regen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no rain</source>
        <translation>kein Regen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 forecast periods; the left and right arrow keys move through them</source>
        <translation>%1 Vorhersagezeiträume; mit den Pfeiltasten links und rechts gehst du sie durch</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back to the search</source>
        <translation>Zurück zur Suche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leaves this forecast for the course search</source>
        <translation>Verlässt die Vorhersage und öffnet die Platzsuche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Call the course</source>
        <translation>Platz anrufen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls %1</source>
        <translation>Ruft %1 an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the course&apos;s web site</source>
        <translation>Website des Platzes öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens %1 in the browser</source>
        <translation>Öffnet %1 im Browser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show temperatures in Fahrenheit</source>
        <translation>Temperaturen in Fahrenheit anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Celsius now</source>
        <translation>Temperaturen werden jetzt in Celsius angezeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show temperatures in Celsius</source>
        <translation>Temperaturen in Celsius anzeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Fahrenheit now</source>
        <translation>Temperaturen werden jetzt in Fahrenheit angezeigt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is a favorite</source>
        <translation>Dieser Platz ist ein Favorit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is not a favorite</source>
        <translation>Dieser Platz ist kein Favorit</translation>
    </message>
    <message>
        <location filename="../../forecast/forecastaccessible.cpp" line="+81"/>
        <source>Period %1 of %2</source>
        <translation>Zeitraum %1 von %2</translation>
    </message>
</context>
<context>
    <name>teesky::StripLayout</name>
    <message>
        <location filename="../../forecast/striplayout.cpp" line="+58"/>
        <source>Today</source>
        <extracomment>The first day of the forecast strip</extracomment>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+31"/>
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
    <name>teesky::SuggestionForm</name>
    <message>
        <location line="+86"/>
        <location filename="../../search/formvalidator.cpp" line="+22"/>
        <source>Course Name</source>
        <translation>Platzname</translation>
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
        <translation>Dein Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your e-mailaddress</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <location filename="../../search/formvalidator.cpp" line="-5"/>
        <source>Course Name is required!</source>
        <translation>Bitte gib den Platznamen ein!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Name is not valid!</source>
        <translation>Der Platzname ist ungültig!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country is required!</source>
        <translation>Bitte gib das Land ein!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country is not valid!</source>
        <translation>Das Land ist ungültig!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name is required!</source>
        <translation>Bitte gib deinen Namen ein!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name is not valid!</source>
        <translation>Der Name ist ungültig!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email is required!</source>
        <translation>Bitte gib deine E-Mail-Adresse ein!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email must be valid!</source>
        <translation>Die E-Mail-Adresse ist ungültig!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Field %1 is too small !</source>
        <translation>Das Feld %1 ist zu kurz!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field %1 is not valid !</source>
        <translation>Das Feld %1 ist ungültig!</translation>
    </message>
</context>
<context>
    <name>teesky::UpperSessionArt</name>
    <message>
        <location filename="../../forecast/dayart.cpp" line="+89"/>
        <source>golf</source>
        <extracomment>Caption under the day&apos;s golf weather rating (0 to 10); keep it short</extracomment>
        <translation>Golf</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dew point</source>
        <translation>Taupunkt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <source>gust</source>
        <extracomment>Caption under the gust speed in m/s; very little room
----------
Caption under the gust force in Beaufort; very little room</extracomment>
        <translation>Böen</translation>
    </message>
</context>
<context>
    <name>teesky::UvLevel</name>
    <message>
        <location filename="../../forecast/golfrating.cpp" line="+4"/>
        <source>Low</source>
        <extracomment>UV level of the UV index (WHO scale); shown after the number, little room</extracomment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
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
        <translation>Die Vorhersage für %1 konnte nicht gelesen werden. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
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
        <translation>Teil des Vorschlags; die Eingabetaste springt zum nächsten Feld</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Sendet den Vorschlag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>Spoken name of the button closing the suggestion form</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Schließt das Formular; das Eingegebene bleibt erhalten</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>form ok!</source>
        <translation>Formular ok!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 succesfully suggested. Thank you for your input!</source>
        <translation>%1 wurde vorgeschlagen. Danke für deinen Hinweis!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Something went wrong. Please try again later!</source>
        <translation>Da ist etwas schiefgelaufen. Bitte versuche es später noch einmal!</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+35"/>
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
        <location line="+10"/>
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
        <location filename="../../app/main.cpp" line="+343"/>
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
        <location filename="../../search/searchcourse.cpp" line="+66"/>
        <source>Search Course</source>
        <translation>Platz suchen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Courses found</source>
        <translation>Gefundene Plätze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses that match the search, or those near you</source>
        <translation>Plätze passend zur Suche oder in deiner Nähe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+237"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Öffnet die Vorhersage für diesen Platz</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Versuche einen anderen Teil des Namens, den Ort oder ein Stichwort</translation>
    </message>
    <message>
        <location line="+184"/>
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
        <location line="+38"/>
        <location line="+5"/>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The courses marked as favorites</source>
        <translation>Die als Favoriten markierten Plätze</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.h" line="+54"/>
        <source>Sorry, no matching courses..</source>
        <translation>Leider keine passenden Plätze</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+32"/>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compares the favourites for one day</source>
        <translation>Vergleicht die Favoriten für einen Tag</translation>
    </message>
</context>
</TS>
