<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>teesky::CompareRowItem</name>
    <message>
        <location filename="../../forecast/comparescreen.cpp" line="+234"/>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Loading the forecast…</source>
        <translation>Chargement des prévisions…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No forecast for this day</source>
        <translation>Pas de prévisions pour ce jour</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast could not be loaded.</source>
        <translation>Les prévisions n’ont pas pu être chargées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loads the forecast of %1 again</source>
        <translation>Recharge les prévisions pour %1</translation>
    </message>
</context>
<context>
    <name>teesky::CompareScreen</name>
    <message>
        <location line="-233"/>
        <source>about %1</source>
        <translation>%1 environ</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Ouvre les prévisions de ce parcours</translation>
    </message>
    <message>
        <location line="+284"/>
        <source>Best tee time %1</source>
        <translation>Meilleur départ %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No tee time</source>
        <translation>Aucun départ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Bft, gusts %2 m/s</source>
        <translation>%1 Bft, rafales %2 m/s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Bft</source>
        <translation>%1 Bft</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rain %1 mm</source>
        <translation>Pluie %1 mm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Polar day</source>
        <translation>Jour polaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polar night</source>
        <translation>Nuit polaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise %1, no sunset</source>
        <translation>Lever %1, pas de coucher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise, sunset %1</source>
        <translation>Pas de lever, coucher %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daylight %1–%2</source>
        <translation>Jour %1–%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 next day</source>
        <translation>%1 (lendemain)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: loading the forecast.</source>
        <translation>%1&#xa0;: chargement des prévisions.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast could not be loaded.</source>
        <translation>Les prévisions n’ont pas pu être chargées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 Try again is the next control.</source>
        <translation>%1&#xa0;: %2 Le bouton suivant est Réessayer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no forecast for this day.</source>
        <translation>%1&#xa0;: pas de prévisions pour ce jour.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rating %1 of 10</source>
        <translation>note %1 sur 10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not rated</source>
        <translation>non noté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>meilleure heure de départ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no tee time</source>
        <translation>aucune heure de départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to %1</source>
        <translation>jusqu’à %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>wind force %1</source>
        <translation>vent force %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gusts up to %1 metres per second</source>
        <translation>rafales jusqu’à %1 mètres par seconde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 millimetres of rain in daylight</source>
        <translation>%1 millimètres de pluie dans la journée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>le soleil ne se couche pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>le soleil ne se lève pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunrise %1, no sunset</source>
        <translation>lever du soleil à %1, pas de coucher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no sunrise, sunset %1</source>
        <translation>pas de lever, coucher du soleil à %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>daylight from %1 to %2</source>
        <translation>jour de %1 à %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 the next day</source>
        <translation>%1 le lendemain</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>from the offline copy</source>
        <translation>d’après la copie hors ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Back to the search</source>
        <translation>Retour à la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leaves the comparison for the course search</source>
        <translation>Quitte la comparaison et revient à la recherche de parcours</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Shows the figures of this day</source>
        <translation>Affiche les chiffres de ce jour</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Favorites compared</source>
        <translation>Favoris comparés</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+82"/>
        <source>The service is not answering right now: the course list could not be loaded. Try again in a moment.</source>
        <translation>Le service ne répond pas pour le moment&#xa0;: la liste des parcours n’a pas pu être chargée. Réessayez dans un instant.</translation>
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
        <translation>Le service ne répond pas pour le moment&#xa0;: les prévisions pour %1 n’ont pas pu être chargées. Réessayez dans un instant.</translation>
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
    <name>teesky::CourseHeading</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+56"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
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
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>teesky::KeepAwake</name>
    <message>
        <location filename="../../device/keepawake.cpp" line="+39"/>
        <source>Showing a forecast</source>
        <extracomment>Why the screen saver waits, as the desktop may show it</extracomment>
        <translation>Affichage des prévisions</translation>
    </message>
</context>
<context>
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+70"/>
        <source>Close</source>
        <extracomment>Button closing the message bar</extracomment>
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
        <location filename="../../device/simulatedads.cpp" line="+35"/>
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
        <translation>Saisissez une partie du nom d’un parcours, sa ville ou un mot-clé&#xa0;; Entrée ouvre le premier parcours trouvé</translation>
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
        <location line="+9"/>
        <source>Close</source>
        <extracomment>Button closing the full-screen advertisement</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Ferme la publicité et revient à l’application</translation>
    </message>
</context>
<context>
    <name>teesky::SpokenText</name>
    <message>
        <location filename="../../forecast/spokentext.cpp" line="-8"/>
        <source>wind %1 Beaufort</source>
        <translation>vent force %1 Beaufort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 from the %2</source>
        <translation>%1 de secteur %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>not known</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>north</source>
        <translation>nord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>north-east</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-east</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>south-west</source>
        <translation>sud-ouest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>west</source>
        <translation>ouest</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>north-west</source>
        <translation>nord-ouest</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>golf %1 of 10</source>
        <translation>golf %1 sur 10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>golf not rated</source>
        <translation>golf non noté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest temperature not known</source>
        <translation>température maximale non disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highest %1</source>
        <translation>maximum %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, gusts up to %2 Beaufort, %3 m/s</source>
        <translation>%1, rafales jusqu’à force %2 Beaufort, %3 mètres par seconde</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>UV %1 %2</source>
        <translation>indice UV %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UV not known</source>
        <translation>indice UV non disponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>best tee time %1</source>
        <translation>meilleure heure de départ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A forecast day</source>
        <translation>Un jour de prévision</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Humidity %1</source>
        <translation>Humidité %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cloudiness %1</source>
        <translation>nébulosité %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point %1</source>
        <translation>point de rosée %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the sun does not set</source>
        <translation>le soleil ne se couche pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not rise</source>
        <translation>le soleil ne se lève pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>sunrise about %1</source>
        <translation>lever du soleil vers %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunrise %1</source>
        <translation>lever du soleil à %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sunset about %1 the next day</source>
        <translation>coucher du soleil vers %1 le lendemain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset %1 the next day</source>
        <translation>coucher du soleil à %1 le lendemain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset about %1</source>
        <translation>coucher du soleil vers %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>sunset %1</source>
        <translation>coucher du soleil à %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1. Enter switches the details between the rating and the UV level.</source>
        <translation>%1. Entrée bascule les détails entre la note et le niveau UV.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 mm rain</source>
        <translation>%1 millimètres de pluie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no rain</source>
        <translation>pas de pluie</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 forecast periods; the left and right arrow keys move through them</source>
        <translation>%1 périodes de prévision&#xa0;; les flèches gauche et droite permettent de les parcourir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back to the search</source>
        <translation>Retour à la recherche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Leaves this forecast for the course search</source>
        <translation>Quitte ces prévisions et revient à la recherche de parcours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Call the course</source>
        <translation>Appeler le golf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Calls %1</source>
        <translation>Appelle le %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the course&apos;s web site</source>
        <translation>Ouvrir le site du golf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens %1 in the browser</source>
        <translation>Ouvre %1 dans le navigateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show temperatures in Fahrenheit</source>
        <translation>Afficher les températures en Fahrenheit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Celsius now</source>
        <translation>Les températures sont actuellement en Celsius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show temperatures in Celsius</source>
        <translation>Afficher les températures en Celsius</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Temperatures are in Fahrenheit now</source>
        <translation>Les températures sont actuellement en Fahrenheit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is a favorite</source>
        <translation>Ce parcours fait partie des favoris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This course is not a favorite</source>
        <translation>Ce parcours ne fait pas partie des favoris</translation>
    </message>
    <message>
        <location filename="../../forecast/forecastaccessible.cpp" line="+81"/>
        <source>Period %1 of %2</source>
        <translation>Période %1 sur %2</translation>
    </message>
</context>
<context>
    <name>teesky::StripLayout</name>
    <message>
        <location filename="../../forecast/striplayout.cpp" line="+58"/>
        <source>Today</source>
        <extracomment>The first day of the forecast strip</extracomment>
        <translation>Aujourd’hui</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+31"/>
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
    <name>teesky::SuggestionForm</name>
    <message>
        <location line="+86"/>
        <location filename="../../search/formvalidator.cpp" line="+22"/>
        <source>Course Name</source>
        <translation>Nom du parcours</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../search/formvalidator.cpp" line="+3"/>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../search/formvalidator.cpp" line="+3"/>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your e-mailaddress</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <location filename="../../search/formvalidator.cpp" line="-5"/>
        <source>Course Name is required!</source>
        <translation>Le nom du parcours est obligatoire&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Name is not valid!</source>
        <translation>Le nom du parcours n’est pas valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Country is required!</source>
        <translation>Le pays est obligatoire&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country is not valid!</source>
        <translation>Le pays n’est pas valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your name is required!</source>
        <translation>Votre nom est obligatoire&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name is not valid!</source>
        <translation>Le nom n’est pas valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Email is required!</source>
        <translation>L’adresse e-mail est obligatoire&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email must be valid!</source>
        <translation>L’adresse e-mail doit être valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Field %1 is too small !</source>
        <translation>Champ %1 trop court&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Field %1 is not valid !</source>
        <translation>Champ %1 non valide&#xa0;!</translation>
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
        <translation>humidité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>clouds</source>
        <translation>nuages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dew point</source>
        <translation>pt de rosée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sunrise</source>
        <translation>lever du soleil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sunset</source>
        <translation>coucher du soleil</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <source>gust</source>
        <extracomment>Caption under the gust speed in m/s; very little room
----------
Caption under the gust force in Beaufort; very little room</extracomment>
        <translation>rafale</translation>
    </message>
</context>
<context>
    <name>teesky::UvLevel</name>
    <message>
        <location filename="../../forecast/golfrating.cpp" line="+4"/>
        <source>Low</source>
        <extracomment>UV level of the UV index (WHO scale); shown after the number, little room</extracomment>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medium</source>
        <translation>Modéré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
</context>
<context>
    <name>teesky::courseForecast</name>
    <message>
        <location filename="../../forecast/courseforecast.cpp" line="+113"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>Les prévisions pour %1 sont illisibles. Réessayez dans un instant.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Offline: forecast from %1</source>
        <translation>Hors ligne&#xa0;: prévisions du %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service is not answering right now: forecast from %1</source>
        <translation>Le service ne répond pas pour le moment&#xa0;: prévisions du %1</translation>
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
    <message>
        <location line="+224"/>
        <source>Bft</source>
        <extracomment>Abbreviation of Beaufort, after the wind force on the chart</extracomment>
        <translation>Bft</translation>
    </message>
    <message>
        <location line="-275"/>
        <source>%1, %2</source>
        <translation>%1 à %2</translation>
    </message>
</context>
<context>
    <name>teesky::courseSuggester</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="-24"/>
        <source>Part of the suggestion; Enter goes on to the next field</source>
        <translation>Fait partie de la proposition&#xa0;; Entrée passe au champ suivant</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Envoie la proposition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <extracomment>Spoken name of the button closing the suggestion form</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Ferme le formulaire&#xa0;; le texte saisi est conservé</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>form ok!</source>
        <translation>formulaire OK&#xa0;!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 succesfully suggested. Thank you for your input!</source>
        <translation>%1&#xa0;: proposition envoyée. Merci de votre contribution&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Something went wrong. Please try again later!</source>
        <translation>Une erreur s’est produite. Veuillez réessayer plus tard&#xa0;!</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+35"/>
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
        <location line="+10"/>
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
        <translation>Ce système n’a pas d’application pour téléphoner. Le numéro du golf est le %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>This system has no program for web pages. The course&apos;s site is %1.</source>
        <translation>Ce système n’a pas de navigateur web. Le site du golf est %1.</translation>
    </message>
</context>
<context>
    <name>teesky::main</name>
    <message>
        <location filename="../../app/main.cpp" line="+343"/>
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
        <location filename="../../search/searchcourse.cpp" line="+66"/>
        <source>Search Course</source>
        <translation>Rechercher un parcours</translation>
    </message>
    <message>
        <location line="+14"/>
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
        <location line="+237"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Ouvre les prévisions de ce parcours</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Essayez une autre partie du nom, la ville ou un mot-clé</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>The service is not answering right now: this course could not be loaded. Try again in a moment.</source>
        <translation>Le service ne répond pas pour le moment&#xa0;: ce parcours n’a pas pu être chargé. Réessayez dans un instant.</translation>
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
        <location line="+38"/>
        <location line="+5"/>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The courses marked as favorites</source>
        <translation>Les parcours marqués comme favoris</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.h" line="+54"/>
        <source>Sorry, no matching courses..</source>
        <translation>Désolé, aucun parcours trouvé..</translation>
    </message>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+32"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compares the favourites for one day</source>
        <translation>Compare les favoris sur une journée</translation>
    </message>
</context>
</TS>
