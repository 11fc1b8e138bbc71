<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+55"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+125"/>
        <source>The service is not answering right now: the course list could not be loaded. Try again in a moment.</source>
        <translation>Le service ne répond pas pour le moment : la liste des parcours n’a pas pu être chargée. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course list could not be loaded. Check your connection and try again.</source>
        <translation>La liste des parcours n’a pas pu être chargée. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The course list could not be read. Try again in a moment.</source>
        <translation>La liste des parcours est illisible. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course list is not available right now. Try again in a moment.</source>
        <translation>La liste des parcours n’est pas disponible pour le moment. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>This course could not be opened. Please pick it again.</source>
        <translation>Ce parcours n’a pas pu être ouvert. Veuillez le choisir à nouveau.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The service is not answering right now: the forecast for %1 could not be loaded. Try again in a moment.</source>
        <translation>Le service ne répond pas pour le moment : les prévisions pour %1 n’ont pas pu être chargées. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forecast for %1 could not be loaded. Check your connection and try again.</source>
        <translation>Les prévisions pour %1 n’ont pas pu être chargées. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Les prévisions pour %1 sont illisibles. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast for %1 has no weather to show yet. Try again in a moment.</source>
        <translation>Les prévisions pour %1 ne contiennent encore aucune donnée météo. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The forecast kept for %1 is too old to show, and no new one could be loaded. Try again in a moment.</source>
        <translation>Les prévisions enregistrées pour %1 sont trop anciennes et aucune nouvelle n’a pu être chargée. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+67"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../app/loadbar.h" line="+21"/>
        <source>Closes this message</source>
        <translation>Ferme ce message</translation>
    </message>
</context>
<context>
    <name>teesky::PlaceholderBanner</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+34"/>
        <source>Ad placeholder (test banner)</source>
        <translation>Emplacement publicitaire (bannière de test)</translation>
    </message>
</context>
<context>
    <name>teesky::SearchFieldArt</name>
    <message>
        <location filename="../../search/artwork.cpp" line="+75"/>
        <source>Course, town or keyword</source>
        <translation>Parcours, ville ou mot-clé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search courses</source>
        <translation>Rechercher des parcours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a course&apos;s name, its town or a keyword; Enter opens the first course found</source>
        <translation>Saisissez une partie du nom d’un parcours, sa ville ou un mot-clé ; Entrée ouvre le premier parcours trouvé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the courses that match the text typed at once</source>
        <translation>Affiche tout de suite les parcours qui correspondent au texte saisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggest a course</source>
        <translation>Proposer un parcours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens a form to tell us about a course that is missing</source>
        <translation>Ouvre un formulaire pour nous signaler un parcours manquant</translation>
    </message>
</context>
<context>
    <name>teesky::SimulatedAdExtension</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+63"/>
        <source>Advertisement placeholder
(test interstitial)</source>
        <translation>Emplacement publicitaire
(interstitiel de test)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Ferme la publicité et revient à l’application</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+29"/>
        <source>Suggest a course</source>
        <translation>Proposer un parcours</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Envoyer</translation>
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
        <translation>humidité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clouds</source>
        <translation>nuages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point</source>
        <translation>pt de rosée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sunrise</source>
        <translation>lever du soleil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset</source>
        <translation>coucher du soleil</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>gust</source>
        <translation>rafale</translation>
    </message>
</context>
<context>
    <name>teesky::courseForecast</name>
    <message>
        <location filename="../../forecast/courseforecast.cpp" line="+112"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Les prévisions pour %1 sont illisibles. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2-%3, %4</source>
        <translation>%1 %2/%3 à %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline: forecast from %1</source>
        <translation>Hors ligne : prévisions de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service is not answering right now: forecast from %1</source>
        <translation>Le service ne répond pas pour le moment : prévisions de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forecast from %1</source>
        <translation>Prévisions de %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Forecast periods</source>
        <translation>Périodes de prévision</translation>
    </message>
</context>
<context>
    <name>teesky::courseSuggester</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+62"/>
        <source>Part of the suggestion; Enter goes on to the next field</source>
        <translation>Fait partie de la proposition ; Entrée passe au champ suivant</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Envoie la proposition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Ferme le formulaire ; le texte saisi est conservé</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+163"/>
        <source>Best tee time %1</source>
        <translation>Meilleur départ %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Polar day</source>
        <translation>Jour polaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polar night</source>
        <translation>Nuit polaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not set</source>
        <translation>le soleil ne se couche pas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the sun does not rise</source>
        <translation>le soleil ne se lève pas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sunset next day</source>
        <translation>coucher à J+1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunrise</source>
        <translation>pas de lever</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunset</source>
        <translation>pas de coucher</translation>
    </message>
</context>
<context>
    <name>teesky::header</name>
    <message>
        <location filename="../../forecast/header.cpp" line="+166"/>
        <source>This system has no program for phone calls. The course&apos;s number is %1.</source>
        <translation>Ce système n’a pas d’application pour téléphoner. Le numéro du parcours est le %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>This system has no program for web pages. The course&apos;s site is %1.</source>
        <translation>Ce système n’a pas de navigateur web. Le site du parcours est %1.</translation>
    </message>
</context>
<context>
    <name>teesky::main</name>
    <message>
        <location filename="../../app/main.cpp" line="+326"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes this message</source>
        <translation>Ferme ce message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes TeeSky</source>
        <translation>Ferme TeeSky</translation>
    </message>
</context>
<context>
    <name>teesky::searchCourse</name>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+78"/>
        <source>Courses found</source>
        <translation>Parcours trouvés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses that match the search, or those near you</source>
        <translation>Les parcours qui correspondent à la recherche, ou ceux près de vous</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+233"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Ouvre les prévisions de ce parcours</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Essayez une autre partie du nom, la ville ou un mot-clé</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>The service is not answering right now: this course could not be loaded. Try again in a moment.</source>
        <translation>Le service ne répond pas pour le moment : ce parcours n’a pas pu être chargé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This course could not be loaded. Check your connection and try again.</source>
        <translation>Ce parcours n’a pas pu être chargé. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This course could not be found. Try again or pick another course.</source>
        <translation>Ce parcours est introuvable. Réessayez ou choisissez un autre parcours.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses marked as favorites</source>
        <translation>Les parcours marqués comme favoris</translation>
    </message>
</context>
</TS>
