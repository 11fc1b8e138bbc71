<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../forecast/courseheading.cpp" line="+55"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>teesky::CourseFlow</name>
    <message>
        <location filename="../../app/courseflow.cpp" line="+125"/>
        <source>The service is not answering right now: the course list could not be loaded. Try again in a moment.</source>
        <translation>El servicio no responde ahora mismo: no se ha podido cargar la lista de campos. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The course list could not be loaded. Check your connection and try again.</source>
        <translation>No se ha podido cargar la lista de campos. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The course list could not be read. Try again in a moment.</source>
        <translation>No se ha podido leer la lista de campos. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The course list is not available right now. Try again in a moment.</source>
        <translation>La lista de campos no está disponible ahora mismo. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>This course could not be opened. Please pick it again.</source>
        <translation>No se ha podido abrir este campo. Vuelve a elegirlo.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The service is not answering right now: the forecast for %1 could not be loaded. Try again in a moment.</source>
        <translation>El servicio no responde ahora mismo: no se ha podido cargar la previsión de %1. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The forecast for %1 could not be loaded. Check your connection and try again.</source>
        <translation>No se ha podido cargar la previsión de %1. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>No se ha podido leer la previsión de %1. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The forecast for %1 has no weather to show yet. Try again in a moment.</source>
        <translation>La previsión de %1 aún no tiene datos del tiempo. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The forecast kept for %1 is too old to show, and no new one could be loaded. Try again in a moment.</source>
        <translation>La previsión guardada de %1 es demasiado antigua y no se ha podido cargar una nueva. Inténtalo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>teesky::Loadbar</name>
    <message>
        <location filename="../../app/loadbar.cpp" line="+67"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../app/loadbar.h" line="+21"/>
        <source>Closes this message</source>
        <translation>Cierra este mensaje</translation>
    </message>
</context>
<context>
    <name>teesky::PlaceholderBanner</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+34"/>
        <source>Ad placeholder (test banner)</source>
        <translation>Espacio publicitario (banner de prueba)</translation>
    </message>
</context>
<context>
    <name>teesky::SearchFieldArt</name>
    <message>
        <location filename="../../search/artwork.cpp" line="+75"/>
        <source>Course, town or keyword</source>
        <translation>Campo, localidad o palabra clave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Search courses</source>
        <translation>Buscar campos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type part of a course&apos;s name, its town or a keyword; Enter opens the first course found</source>
        <translation>Escribe parte del nombre de un campo, su localidad o una palabra clave; Intro abre el primer campo encontrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the courses that match the text typed at once</source>
        <translation>Muestra al momento los campos que coinciden con el texto escrito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suggest a course</source>
        <translation>Sugerir un campo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opens a form to tell us about a course that is missing</source>
        <translation>Abre un formulario para avisarnos de un campo que falta</translation>
    </message>
</context>
<context>
    <name>teesky::SimulatedAdExtension</name>
    <message>
        <location filename="../../device/simulatedads.cpp" line="+63"/>
        <source>Advertisement placeholder
(test interstitial)</source>
        <translation>Espacio publicitario
(intersticial de prueba)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the advertisement and goes back to the app</source>
        <translation>Cierra el anuncio y vuelve a la aplicación</translation>
    </message>
</context>
<context>
    <name>teesky::SuggestCourseArt</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+29"/>
        <source>Suggest a course</source>
        <translation>Sugerir un campo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Enviar</translation>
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
        <translation>humedad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clouds</source>
        <translation>nubes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dew point</source>
        <translation>pto. de rocío</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sunrise</source>
        <translation>salida del sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sunset</source>
        <translation>puesta del sol</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <source>gust</source>
        <translation>racha</translation>
    </message>
</context>
<context>
    <name>teesky::courseForecast</name>
    <message>
        <location filename="../../forecast/courseforecast.cpp" line="+112"/>
        <source>The forecast for %1 could not be read. Try again in a moment.</source>
        <translation>No se ha podido leer la previsión de %1. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 %2-%3, %4</source>
        <translation>%1 %2/%3, %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Offline: forecast from %1</source>
        <translation>Sin conexión: previsión de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service is not answering right now: forecast from %1</source>
        <translation>El servicio no responde ahora mismo: previsión de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Forecast from %1</source>
        <translation>Previsión de %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Forecast periods</source>
        <translation>Periodos de previsión</translation>
    </message>
</context>
<context>
    <name>teesky::courseSuggester</name>
    <message>
        <location filename="../../search/coursesuggester.cpp" line="+62"/>
        <source>Part of the suggestion; Enter goes on to the next field</source>
        <translation>Parte de la sugerencia; Intro pasa a la siguiente casilla</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Sends the suggestion</source>
        <translation>Envía la sugerencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes the form; what was typed stays</source>
        <translation>Cierra el formulario; lo escrito se conserva</translation>
    </message>
</context>
<context>
    <name>teesky::dayForecast</name>
    <message>
        <location filename="../../forecast/dayforecast.cpp" line="+163"/>
        <source>Best tee time %1</source>
        <translation>Mejor salida %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Polar day</source>
        <translation>Día polar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polar night</source>
        <translation>Noche polar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the sun does not set</source>
        <translation>el sol no se pone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the sun does not rise</source>
        <translation>el sol no sale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>sunset next day</source>
        <translation>puesta al día sig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunrise</source>
        <translation>sin salida del sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sunset</source>
        <translation>sin puesta del sol</translation>
    </message>
</context>
<context>
    <name>teesky::header</name>
    <message>
        <location filename="../../forecast/header.cpp" line="+166"/>
        <source>This system has no program for phone calls. The course&apos;s number is %1.</source>
        <translation>Este sistema no tiene ninguna aplicación para llamar. El número del campo es el %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>This system has no program for web pages. The course&apos;s site is %1.</source>
        <translation>Este sistema no tiene navegador web. La web del campo es %1.</translation>
    </message>
</context>
<context>
    <name>teesky::main</name>
    <message>
        <location filename="../../app/main.cpp" line="+326"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closes this message</source>
        <translation>Cierra este mensaje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closes TeeSky</source>
        <translation>Cierra TeeSky</translation>
    </message>
</context>
<context>
    <name>teesky::searchCourse</name>
    <message>
        <location filename="../../search/searchcourse.cpp" line="+78"/>
        <source>Courses found</source>
        <translation>Campos encontrados</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses that match the search, or those near you</source>
        <translation>Los campos que coinciden con la búsqueda, o los que tienes cerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+233"/>
        <source>Opens this course&apos;s forecast</source>
        <translation>Abre la previsión de este campo</translation>
    </message>
    <message>
        <location line="-232"/>
        <source>Try another part of the name, the town or a keyword</source>
        <translation>Prueba con otra parte del nombre, la localidad o una palabra clave</translation>
    </message>
    <message>
        <location line="+182"/>
        <source>The service is not answering right now: this course could not be loaded. Try again in a moment.</source>
        <translation>El servicio no responde ahora mismo: no se ha podido cargar este campo. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This course could not be loaded. Check your connection and try again.</source>
        <translation>No se ha podido cargar este campo. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This course could not be found. Try again or pick another course.</source>
        <translation>No se ha encontrado este campo. Inténtalo de nuevo o elige otro.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The courses marked as favorites</source>
        <translation>Los campos marcados como favoritos</translation>
    </message>
</context>
</TS>
