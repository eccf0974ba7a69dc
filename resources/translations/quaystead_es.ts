<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt jeden Wert mit Namen, aktuellem Wert, Spielwert, Bereich und ob er abweicht.</source>
        <translation>Muestra cada valor con su nombre, valor actual, valor del juego, rango y si difiere.</translation>
    </message>
    <message>
        <source>Setzt Werte und speichert sie.</source>
        <translation>Establece valores y los guarda.</translation>
    </message>
    <message>
        <source>Setzt Werte auf die des Spiels zurück und speichert sie.</source>
        <translation>Restablece valores a los del juego y los guarda.</translation>
    </message>
    <message>
        <source>Speichert und erzeugt die Modifikation, wie „Modifikation erzeugen“ im Fenster.</source>
        <translation>Guarda y crea el mod, como «Crear mod» en la ventana.</translation>
    </message>
    <message>
        <source>Prüft Dokumente, Vorlagenordner, Spielordner, die Änderungen gegen das installierte Spiel und das Urteil des Mod-Loaders; eine Zeile je Befund.</source>
        <translation>Comprueba los documentos, la carpeta de plantilla, la carpeta del juego, los cambios frente al juego instalado y el veredicto del cargador de mods; una línea por hallazgo.</translation>
    </message>
    <message>
        <source>Sprache der Ausgabe: %1.</source>
        <translation>Idioma de la salida: %1.</translation>
    </message>
    <message>
        <source>Quaystead ohne Fenster. Ohne Befehl öffnet sich das Fenster; „demo“ öffnet es auf einem Beispielspielordner.

Befehle:</source>
        <translation>Quaystead sin ventana. Sin orden se abre la ventana; «demo» la abre sobre una carpeta de juego de ejemplo.

Órdenes:</translation>
    </message>
    <message>
        <source>
Exit-Status: 0 Erfolg, 1 ein Fehler, den die Ausgabe erklärt, 2 falscher Aufruf.</source>
        <translation>
Código de salida: 0 éxito, 1 un fallo que explica la salida, 2 uso incorrecto.</translation>
    </message>
    <message>
        <source>„quaystead --help“ zeigt alle Befehle.</source>
        <translation>«quaystead --help» muestra todas las órdenes.</translation>
    </message>
    <message>
        <source>Der Befehl, siehe oben.</source>
        <translation>La orden, véase arriba.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind: %2.</source>
        <translation>El idioma «%1» no existe; posibles: %2.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl.</source>
        <translation>Falta la orden.</translation>
    </message>
    <message>
        <source>Einen Befehl „%1“ gibt es nicht.</source>
        <translation>La orden «%1» no existe.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ kennt die Option --%2 nicht.</source>
        <translation>La orden «%1» no tiene la opción --%2.</translation>
    </message>
    <message>
        <source>Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts geschrieben. Bitte das Fenster schließen und den Befehl wiederholen.</source>
        <translation>Quaystead está en marcha (la ventana u otra orden); no se ha escrito nada. Cierre la ventana y repita la orden.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in „%1“; das Spiel lädt von zwei Kopien nur die mit der höheren Version. Quaystead lässt sie unverändert.</source>
        <translation>Una copia más antigua del mod está en «%1»; de dos copias el juego solo carga la de versión más alta. Quaystead la deja sin cambios.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders „%1“ konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart.</source>
        <translation>No se pudo eliminar la caché del cargador de mods «%1». Elimínela antes del próximo inicio del juego.</translation>
    </message>
    <message>
        <source>unbekannt (das Protokoll des Mod-Loaders nennt die Modifikation nicht)</source>
        <translation>desconocido (el registro del cargador de mods no nombra el mod)</translation>
    </message>
    <message>
        <source>aus dem Eintrag des Programms</source>
        <translation>de la entrada del programa</translation>
    </message>
    <message>
        <source>aus dem Registrierungsschlüssel des Spiels</source>
        <translation>de la clave de registro del juego</translation>
    </message>
    <message>
        <source>aus dem Schlüssel von Ubisoft Connect</source>
        <translation>de la clave de Ubisoft Connect</translation>
    </message>
    <message>
        <source>aus den Verzeichnissen der Spieleplattformen</source>
        <translation>de los registros de las plataformas de juegos</translation>
    </message>
    <message>
        <source>vom Spieler gewählt</source>
        <translation>elegida por el jugador</translation>
    </message>
    <message>
        <source>ok:     </source>
        <translation>ok:     </translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERROR:  </translation>
    </message>
    <message>
        <source>„%1“ nimmt keine Argumente.</source>
        <translation>«%1» no admite argumentos.</translation>
    </message>
    <message>
        <source>create-mod: auch Änderungen schreiben, die das installierte Spiel nicht findet.</source>
        <translation>create-mod: escribir también los cambios que el juego instalado no encontraría.</translation>
    </message>
    <message>
        <source>Die Werte sind gespeichert, die Modifikation wurde nicht geschrieben; --write-anyway schreibt sie trotzdem.</source>
        <translation>Los valores están guardados, el mod no se ha escrito; --write-anyway lo escribe de todos modos.</translation>
    </message>
    <message>
        <source>Vorlagenordner „%1“</source>
        <translation>Carpeta de plantilla «%1»</translation>
    </message>
    <message>
        <source>%1: geladen</source>
        <translation>%1: cargado</translation>
    </message>
    <message>
        <source>Der Vorlagenordner „%1“ fehlt; der nächste Start oder Befehl, der schreibt, entpackt ihn.</source>
        <translation>Falta la carpeta de plantilla «%1»; el próximo inicio o la próxima orden que escriba la descomprime.</translation>
    </message>
    <message>
        <source>Spielordner „%1“</source>
        <translation>Carpeta del juego «%1»</translation>
    </message>
    <message>
        <source>Diese Änderung findet das Spiel nicht: %1</source>
        <translation>El juego no encontraría este cambio: %1</translation>
    </message>
    <message>
        <source>Jede Änderung findet ihr Ziel im Spiel</source>
        <translation>Cada cambio encuentra su destino en el juego</translation>
    </message>
    <message>
        <source>Urteil des Mod-Loaders: </source>
        <translation>Veredicto del cargador de mods: </translation>
    </message>
    <message>
        <source>Spielordner: %1 (%2)</source>
        <translation>Carpeta del juego: %1 (%2)</translation>
    </message>
    <message>
        <source>Mods-Ordner: %1</source>
        <translation>Carpeta de mods: %1</translation>
    </message>
    <message>
        <source>Modifikation: vorhanden, „%1“</source>
        <translation>Mod: presente, «%1»</translation>
    </message>
    <message>
        <source>Modifikation: keine</source>
        <translation>Mod: ninguno</translation>
    </message>
    <message>
        <source>Spiel: läuft</source>
        <translation>Juego: en marcha</translation>
    </message>
    <message>
        <source>Spiel: läuft nicht</source>
        <translation>Juego: detenido</translation>
    </message>
    <message>
        <source>Kein Wert hat sich geändert; gespeichert.</source>
        <translation>Ningún valor ha cambiado; guardado.</translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <translation>Guardado.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Spielwert</source>
        <translation>Valor del juego</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Abweichend</source>
        <translation>Difiere</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Es wurde nichts geschrieben.</source>
        <translation>No se ha escrito nada.</translation>
    </message>
    <message>
        <source>values: als JSON, für Skripte.</source>
        <translation>values: en JSON, para scripts.</translation>
    </message>
    <message>
        <source>reset: jeden Wert zurücksetzen.</source>
        <translation>reset: restablecer cada valor.</translation>
    </message>
    <message>
        <source>„set“ braucht mindestens ein NAME=WERT.</source>
        <translation>«set» necesita al menos un NOMBRE=VALOR.</translation>
    </message>
    <message>
        <source>„%1“ hat nicht die Form NAME=WERT.</source>
        <translation>«%1» no tiene la forma NOMBRE=VALOR.</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all, nicht beides.</source>
        <translation>«reset» necesita nombres o --all, no ambos.</translation>
    </message>
    <message>
        <source>Voreinstellungen: auflisten, die aktuellen Werte speichern, übernehmen und speichern (mit --dry-run nur zeigen), exportieren, importieren, löschen.</source>
        <translation>Preajustes: listarlos, guardar los valores actuales, aplicar uno y guardar (con --dry-run solo mostrar), exportar, importar, eliminar.</translation>
    </message>
    <message>
        <source>Probelauf: es wurde nichts geschrieben.</source>
        <translation>Prueba: no se escribió nada.</translation>
    </message>
    <message>
        <source>preset apply: nur zeigen, was sich ändern würde.</source>
        <translation>preset apply: solo mostrar lo que cambiaría.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ gespeichert.</source>
        <translation>Preajuste «%1» guardado.</translation>
    </message>
    <message>
        <source>„preset“ braucht list, save NAME, apply NAME|DATEI, export NAME DATEI, import DATEI oder delete NAME.</source>
        <translation>«preset» necesita list, save NOMBRE, apply NOMBRE|ARCHIVO, export NOMBRE ARCHIVO, import ARCHIVO o delete NOMBRE.</translation>
    </message>
    <message>
        <source>Zeigt Spielordner, Modifikation, ob das Spiel läuft, und das Protokoll.</source>
        <translation>Muestra la carpeta del juego, el mod, si el juego está en marcha y el registro.</translation>
    </message>
    <message>
        <source>Legt für den angemeldeten Benutzer den Menüeintrag und das Symbol an, die dieses Programm starten (für das portable Linux-Programm).</source>
        <translation>Crea para el usuario conectado la entrada de menú y el icono que inician este programa (para el programa Linux portátil).</translation>
    </message>
    <message>
        <source>Entfernt den Menüeintrag und das Symbol wieder.</source>
        <translation>Vuelve a quitar la entrada de menú y el icono.</translation>
    </message>
    <message>
        <source>Protokoll: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Geschrieben: %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>Es gibt keinen Menüeintrag von Quaystead.</source>
        <translation>No hay ninguna entrada de menú de Quaystead.</translation>
    </message>
    <message>
        <source>Entfernt: %1</source>
        <translation>Quitado: %1</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all.</source>
        <translation>«reset» necesita nombres o --all.</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt). Ohne Fenster: „quaystead --help“ zeigt alle Befehle.</source>
        <translation>La ventana necesita una sesión gráfica (no está definido ni DISPLAY ni WAYLAND_DISPLAY). Sin ventana: «quaystead --help» muestra todas las órdenes.</translation>
    </message>
    <message>
        <source>Der Wert %1 ist zweimal angegeben.</source>
        <translation>El valor %1 se indica dos veces.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ durch die aktuellen Werte ersetzt.</source>
        <translation>Preajuste «%1» sustituido por los valores actuales.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht ein Argument.</source>
        <translation>«preset %1» necesita un argumento.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht %2 Argumente.</source>
        <translation>«preset %1» necesita %2 argumentos.</translation>
    </message>
    <message>
        <source>Ersetzt: %1</source>
        <translation>Reemplazado: %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>NAME=WERT...</source>
        <translation>NOMBRE=VALOR...</translation>
    </message>
    <message>
        <source>NAME...|--all</source>
        <translation>NOMBRE...|--all</translation>
    </message>
    <message>
        <source>list|save NAME|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|delete NAME</source>
        <translation>list|save NOMBRE|apply NOMBRE|ARCHIVO [--dry-run]|export NOMBRE ARCHIVO|import ARCHIVO|delete NOMBRE</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>ORDEN</translation>
    </message>
    <message>
        <source>Eine Option „%1“ gibt es nicht.</source>
        <translation>No existe la opción «%1».</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Der Ordner für die Demo kann nicht angelegt werden: %1</source>
        <translation>No se puede crear la carpeta de la demo: %1</translation>
    </message>
    <message>
        <source>Quaystead – Demo auf einem Beispielspielordner (Ihr Spiel bleibt unberührt)</source>
        <translation>Quaystead – demo sobre una carpeta de juego de ejemplo (tu juego queda intacto)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Die eingebettete Datei „%1“ fehlt im Programm.</source>
        <translation>Falta en el programa el archivo integrado «%1».</translation>
    </message>
    <message>
        <source>Der Pfad „%1“ kann in keinem Menüeintrag stehen.</source>
        <translation>La ruta «%1» no puede figurar en ninguna entrada de menú.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>No se puede eliminar el archivo «%1».</translation>
    </message>
    <message>
        <source>Einen Menüeintrag für den Benutzer legt nur das Linux-Programm an.</source>
        <translation>Solo el programa para Linux crea una entrada de menú para el usuario.</translation>
    </message>
</context>
<context>
    <name>GoodsControlPanel</name>
    <message>
        <source>Lagerkapazität Kontore</source>
        <translation>Capacidad de los puestos comerciales</translation>
    </message>
    <message>
        <source>Laderampen</source>
        <translation>Rampas de carga</translation>
    </message>
    <message>
        <source>Pierladegeschwindigkeit  </source>
        <translation>Velocidad de carga de los muelles</translation>
    </message>
    <message>
        <source>Lagerkapazität Warendepots</source>
        <translation>Capacidad de los almacenes</translation>
    </message>
    <message>
        <source>Lagerkapazität Öldepots</source>
        <translation>Capacidad de los depósitos de petróleo</translation>
    </message>
    <message>
        <source>Lagerkapazität Ölhäfen</source>
        <translation>Capacidad de los puertos petroleros</translation>
    </message>
    <message>
        <source>Hafenbaubereich</source>
        <translation>Área de construcción del puerto</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logística de mercancías</translation>
    </message>
</context>
<context>
    <name>ItemBuildingPanel</name>
    <message>
        <source>Handelskammer</source>
        <translation>Sindicato</translation>
    </message>
    <message>
        <source>Rathaus</source>
        <translation>Ayuntamiento</translation>
    </message>
    <message>
        <source>Hafenmeisterei</source>
        <translation>Capitanía</translation>
    </message>
    <message>
        <source>Quartier</source>
        <translation>Refugio</translation>
    </message>
    <message>
        <source>RathausItems</source>
        <translation>Ayuntamiento</translation>
    </message>
    <message>
        <source>Itemgebäude</source>
        <translation>Edificios de objetos</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Inselweit</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>verwendbare Items</source>
        <translation>objetos utilizables</translation>
    </message>
</context>
<context>
    <name>ProgramServices</name>
    <message>
        <source>Das Vorlagenarchiv fehlt im Programm.</source>
        <translation>Falta el archivo de la plantilla en el programa.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>No se puede eliminar el archivo «%1».</translation>
    </message>
    <message>
        <source>Programmabbruch</source>
        <translation>Cierre del programa</translation>
    </message>
    <message>
        <source>Das Programm &lt;Quaystead&gt; läuft bereits!</source>
        <translation>¡El programa &lt;Quaystead&gt; ya se está ejecutando!</translation>
    </message>
    <message>
        <source>Die Anzeigeschriftart wurde geändert.</source>
        <translation>Se ha sustituido la fuente de visualización.</translation>
    </message>
    <message>
        <source>Im Programmordner steht ein Ordner „%1“, der nicht gelöscht werden kann; er verhindert das Entpacken der Vorlage. Bitte den Ordner löschen oder umbenennen.</source>
        <translation>En la carpeta del programa hay una carpeta «%1» que no se puede eliminar; impide descomprimir la plantilla. Elimine o cambie el nombre de esa carpeta.</translation>
    </message>
    <message>
        <source>Das Vorlagenarchiv enthält keinen Ordner XMLG.</source>
        <translation>El archivo de la plantilla no contiene ninguna carpeta XMLG.</translation>
    </message>
    <message>
        <source>Quaystead darf in seinem Ordner „%1“ nicht schreiben. Seine Dateien (der Ordner XMLG mit den Einstellungen) liegen deshalb in „%2“.</source>
        <translation>Quaystead no puede escribir en su carpeta «%1». Por eso sus archivos (la carpeta XMLG con los ajustes) se guardan en «%2».</translation>
    </message>
</context>
<context>
    <name>PublicServicePanel</name>
    <message>
        <source>Marktplatz AW</source>
        <translation>Mercado VM</translation>
    </message>
    <message>
        <source>Marktplatz NW</source>
        <translation>Mercado NM</translation>
    </message>
    <message>
        <source>Bazaar Afrika</source>
        <translation>Bazar África</translation>
    </message>
    <message>
        <source>Wirtshaus</source>
        <translation>Taberna</translation>
    </message>
    <message>
        <source>Kirche</source>
        <translation>Iglesia</translation>
    </message>
    <message>
        <source>Schule</source>
        <translation>Escuela</translation>
    </message>
    <message>
        <source>Varieté</source>
        <translation>Teatro de variedades</translation>
    </message>
    <message>
        <source>Universität</source>
        <translation>Universidad</translation>
    </message>
    <message>
        <source>Clubhaus</source>
        <translation>Club privado</translation>
    </message>
    <message>
        <source>Bankhaus</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Funkturm</source>
        <translation>Torre de radio</translation>
    </message>
    <message>
        <source>Palast</source>
        <translation>Palacio</translation>
    </message>
    <message>
        <source>Kaufhaus</source>
        <translation>Grandes almacenes</translation>
    </message>
    <message>
        <source>Drogerie</source>
        <translation>Droguería</translation>
    </message>
    <message>
        <source>Einrichtungshaus</source>
        <translation>Tienda de muebles</translation>
    </message>
    <message>
        <source>Kapelle</source>
        <translation>Capilla</translation>
    </message>
    <message>
        <source>Boxkampfarena</source>
        <translation>Arena de boxeo</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Quiosco de música</translation>
    </message>
    <message>
        <source>Kloster</source>
        <translation>Monasterio</translation>
    </message>
    <message>
        <source>Kantine</source>
        <translation>Cantina</translation>
    </message>
    <message>
        <source>Samba Schule</source>
        <translation>Escuela de samba</translation>
    </message>
    <message>
        <source>Strand</source>
        <translation>Playa</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Cine</translation>
    </message>
    <message>
        <source>Kraftwerke</source>
        <translation>Centrales eléctricas</translation>
    </message>
    <message>
        <source>Heizofen</source>
        <translation>Estufa</translation>
    </message>
    <message>
        <source>Poststelle</source>
        <translation>Oficina de correos</translation>
    </message>
    <message>
        <source>Postamt</source>
        <translation>Correo central</translation>
    </message>
    <message>
        <source>Briefkasten</source>
        <translation>Buzón</translation>
    </message>
    <message>
        <source>Raffinerie AW</source>
        <translation>Refinería VM</translation>
    </message>
    <message>
        <source>Raffinerie NW</source>
        <translation>Refinería NM</translation>
    </message>
    <message>
        <source>Speicherstadt</source>
        <translation>Muelles</translation>
    </message>
    <message>
        <source>Wasserpumpe</source>
        <translation>Bomba de agua</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Áreas de influencia de edificios</translation>
    </message>
    <message>
        <source>für alle Gebäude auf </source>
        <translation>todos los edificios a </translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Die Datei „%1“ ist nicht in gültigem UTF-8 geschrieben (Zeile %2, Spalte %3).</source>
        <translation>El archivo «%1» no está escrito en UTF-8 válido (línea %2, columna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile %2, Spalte %3).</source>
        <translation>El archivo «%1» contiene un carácter que XML no permite (línea %2, columna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist tiefer verschachtelt, als ein solches Dokument sein kann (Zeile %2, Spalte %3).</source>
        <translation>El archivo «%1» está anidado a más profundidad de la que puede tener un documento así (línea %2, columna %3).</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht dafür nicht aus. Bitte schließen Sie andere Programme und versuchen Sie es noch einmal.</source>
        <translation>No hay memoria suficiente para ello. Cierre otros programas e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Itemgebäude</source>
        <translation>Edificios de objetos</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Áreas de influencia de edificios</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logística de mercancías</translation>
    </message>
    <message>
        <source>Der Start wurde vor dem Laden abgebrochen.</source>
        <translation>El inicio se interrumpió antes de cargar los valores.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Dokument: „%1“</source>
        <translation>Documento defectuoso: «%1»</translation>
    </message>
    <message>
        <source>Nicht geladen: %1.</source>
        <translation>No cargado: %1.</translation>
    </message>
    <message>
        <source>Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Estas secciones siguen bloqueadas; no se guarda nada ni se crea ningún mod.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation>No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>No se ha guardado nada ni se ha creado ningún mod.</translation>
    </message>
    <message>
        <source>Die Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich laden; es wurde nichts gespeichert.</source>
        <translation>La plantilla se ha descomprimido de nuevo, pero no se han podido cargar todos los valores; no se ha guardado nada.</translation>
    </message>
    <message>
        <source>„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.</source>
        <translation>«Restablecer todo» recupera los valores del juego.</translation>
    </message>
    <message>
        <source>Der Mods-Ordner des Spiels ist nicht bekannt, weil der Start abgebrochen wurde; es wurde keine Modifikation erzeugt. Bitte das Programm neu starten.</source>
        <translation>No se conoce la carpeta de mods del juego porque el inicio se interrumpió; no se ha creado ningún mod. Vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 wurde nicht gefunden: weder der Eintrag des Programms noch die Schlüssel des Spiels oder die Verzeichnisse der Spieleplattformen nennen seinen Ordner. Bitte das Programm einmal mit Fenster starten und den Ordner wählen oder GameLocation im Eintrag setzen.</source>
        <translation>No se ha encontrado Anno 1800: ni la entrada del programa ni las claves del juego ni las carpetas de las plataformas de juegos indican su carpeta. Inicie el programa una vez con su ventana y elija la carpeta, o establezca GameLocation en la entrada.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht zurückgesetzt.</source>
        <translation>Los ajustes no se han restablecido.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden.</source>
        <translation>No se ha podido eliminar la carpeta «%1».</translation>
    </message>
    <message>
        <source>Alles bereits Gelöschte wurde wiederhergestellt; der Ordner ist wie vorher. %1</source>
        <translation>Todo lo que ya se había eliminado se ha restaurado; la carpeta está como antes. %1</translation>
    </message>
    <message>
        <source>Die Vorlage konnte nicht entpackt werden.</source>
        <translation>No se ha podido descomprimir la plantilla.</translation>
    </message>
    <message>
        <source>Der bisherige Vorlagenordner wurde wiederhergestellt. %1</source>
        <translation>Se ha restaurado la carpeta de plantilla anterior. %1</translation>
    </message>
    <message>
        <source>Eine Voreinstellung „%1“ gibt es nicht.</source>
        <translation>No existe el preajuste «%1».</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: 1 bis %2 Zeichen, ohne &lt; &gt; : &quot; / \ | ? * und Steuerzeichen, ohne Punkt oder Leerzeichen am Anfang oder Ende.</source>
        <translation>«%1» no puede ser el nombre de un preajuste: de 1 a %2 caracteres, sin &lt; &gt; : &quot; / \ | ? * ni caracteres de control, sin punto ni espacio al principio o al final.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch gelöscht werden.</source>
        <translation>El preajuste «%1» está integrado y no se puede sobrescribir ni eliminar.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: Windows hält ihn für ein Gerät frei (wie CON, PRN, AUX, NUL, COM1 und LPT1).</source>
        <translation>«%1» no puede ser el nombre de un preajuste: Windows lo reserva para un dispositivo (como CON, PRN, AUX, NUL, COM1 y LPT1).</translation>
    </message>
</context>
<context>
    <name>environment</name>
    <message>
        <source>Programmstartfehler</source>
        <translation>Error al iniciar</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 kann nicht gefunden werden<byte value="xd"/>Wählen Sie aus der Liste das Hauptverzeichnis des Spiels Anno 1800 aus.<byte value="xd"/></source>
        <translation>No se encuentra el juego Anno 1800<byte value="xd"/>Elija de la lista la carpeta principal del juego Anno 1800.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.<byte value="xd"/><byte value="xd"/>Starten Sie das Programm erneut und wählen Sie<byte value="xd"/>einen anderen Pfad aus</source>
        <translation>La carpeta indicada no es la carpeta del juego.<byte value="xd"/><byte value="xd"/>Vuelva a iniciar el programa y elija<byte value="xd"/>otra ruta</translation>
    </message>
    <message>
        <source>Der Mod-Ordner „%1“ kann nicht angelegt werden: Der Pfad ist ungültig, oder sein Laufwerk ist nicht vorhanden.</source>
        <translation>No se puede crear la carpeta de mods «%1»: la ruta no es válida o su unidad no existe.</translation>
    </message>
</context>
<context>
    <name>gamedata</name>
    <message>
        <source>Die Spielarchive enthalten keine Asset-Daten (assets.xml).</source>
        <translation>Los archivos del juego no contienen datos de assets (assets.xml).</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ ist beschädigt: %2.</source>
        <translation>El archivo del juego «%1» está dañado: %2.</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht vollständig lesen.</source>
        <translation>No se puede leer por completo el archivo del juego «%1».</translation>
    </message>
    <message>
        <source>%1 hat widersprüchliche Größen</source>
        <translation>%1 tiene tamaños contradictorios</translation>
    </message>
    <message>
        <source>Der Speicher reicht zum Entpacken des Spielarchivs nicht.</source>
        <translation>No hay memoria suficiente para descomprimir el archivo del juego.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entpacken</source>
        <translation>no se puede descomprimir %1</translation>
    </message>
    <message>
        <source>%1 ist entpackt größer als angegeben</source>
        <translation>%1 descomprimido es más grande de lo indicado</translation>
    </message>
    <message>
        <source>%1 endet vorzeitig</source>
        <translation>%1 termina antes de tiempo</translation>
    </message>
    <message>
        <source>%1 ist entpackt kleiner als angegeben</source>
        <translation>%1 descomprimido es más pequeño de lo indicado</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1</source>
        <translation>el índice del bloque %1</translation>
    </message>
    <message>
        <source>die Datei „%1“</source>
        <translation>el archivo «%1»</translation>
    </message>
    <message>
        <source>der Dateikopf ist unvollständig</source>
        <translation>la cabecera del archivo está incompleta</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“.</source>
        <translation>El archivo «%1» no es un archivo del juego en el formato «Resource File V2.2».</translation>
    </message>
    <message>
        <source>Block %1 liegt außerhalb der Datei</source>
        <translation>el bloque %1 está fuera del archivo</translation>
    </message>
    <message>
        <source>die Blockkette läuft im Kreis (Block %1)</source>
        <translation>la cadena de bloques da vueltas en círculo (bloque %1)</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat eine falsche Größe</source>
        <translation>el índice del bloque %1 tiene un tamaño incorrecto</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 liegt außerhalb der Datei</source>
        <translation>el índice del bloque %1 está fuera del archivo</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat widersprüchliche Größen</source>
        <translation>el índice del bloque %1 tiene tamaños contradictorios</translation>
    </message>
    <message>
        <source>die Daten von Block %1 liegen außerhalb der Datei</source>
        <translation>los datos del bloque %1 están fuera del archivo</translation>
    </message>
    <message>
        <source>die Daten von Block %1 haben widersprüchliche Größen</source>
        <translation>los datos del bloque %1 tienen tamaños contradictorios</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb ihres Blocks</source>
        <translation>el archivo «%1» del bloque %2 se sale de su bloque</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb der Datei</source>
        <translation>el archivo «%1» del bloque %2 está fuera del archivo</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 hat widersprüchliche Größen</source>
        <translation>el archivo «%1» del bloque %2 tiene tamaños contradictorios</translation>
    </message>
    <message>
        <source>Die Spielwerte lassen sich nicht in „%1“ speichern. %2</source>
        <translation>No se pueden guardar los valores del juego en «%1». %2</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht öffnen. %2</source>
        <translation>No se puede abrir el archivo del juego «%1». %2</translation>
    </message>
    <message>
        <source>Die Spieltexte „%1“ sind beschädigt.</source>
        <translation>Los textos del juego «%1» están dañados.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert.</source>
        <translation>Los valores no se han cargado por completo; no se guarda nada.</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 keine ganze Zahl.</source>
        <translation>«%1» no es un número entero para %2.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen, nicht %4.</source>
        <translation>%1 debe estar entre %2 y %3, no %4.</translation>
    </message>
    <message>
        <source>%1 ist „yes“ oder „no“, nicht „%2“.</source>
        <translation>%1 es «yes» o «no», no «%2».</translation>
    </message>
    <message>
        <source>„%1“ in %2 ist keines der Itemgebäude %3.</source>
        <translation>«%1» en %2 no es ninguno de los edificios de objetos %3.</translation>
    </message>
    <message>
        <source>Einen Wert „%1“ gibt es nicht.</source>
        <translation>No existe ningún valor «%1».</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wurde nicht übernommen: %2</source>
        <translation>No se aplicó el preajuste «%1»: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>El archivo supera los %1 bytes.</translation>
    </message>
    <message>
        <source>Sie ist kein gültiges XML-Dokument (Zeile %1, Spalte %2).</source>
        <translation>No es un documento XML válido (línea %1, columna %2).</translation>
    </message>
    <message>
        <source>Ihr Wurzelelement ist nicht „%1“.</source>
        <translation>Su elemento raíz no es «%1».</translation>
    </message>
    <message>
        <source>Das Format „%1“ ist keine Formatnummer.</source>
        <translation>El formato «%1» no es un número de formato.</translation>
    </message>
    <message>
        <source>Text außerhalb eines Werts.</source>
        <translation>Texto fuera de un valor.</translation>
    </message>
    <message>
        <source>Ein Element „%1“ gehört nicht in eine Voreinstellung.</source>
        <translation>Un elemento «%1» no pertenece a un preajuste.</translation>
    </message>
    <message>
        <source>Ein Wert ohne Namen.</source>
        <translation>Un valor sin nombre.</translation>
    </message>
    <message>
        <source>Der Wert %1 steht zweimal darin.</source>
        <translation>El valor %1 aparece dos veces.</translation>
    </message>
    <message>
        <source>Die Voreinstellung stammt von der neueren Version %1 und enthält Werte, die diese Version nicht kennt; sie wurden ausgelassen: %2</source>
        <translation>El preajuste procede de la versión más reciente %1 y contiene valores que esta versión no conoce; se omitieron: %2</translation>
    </message>
    <message>
        <source>Die Voreinstellung enthält Werte, die Quaystead nicht kennt; sie wurden ausgelassen: %1</source>
        <translation>El preajuste contiene valores que Quaystead no conoce; se omitieron: %1</translation>
    </message>
</context>
<context>
    <name>modgen</name>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>En lugar de la carpeta «%1» hay un enlace. Quaystead no lo sigue; elimínelo, por favor.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ konnte nicht gelöscht werden.</source>
        <translation>No se ha podido eliminar el enlace «%1».</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht entfernt werden. %2</source>
        <translation>No se ha podido quitar el mod «%1». %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelöscht werden.</source>
        <translation>No se ha podido eliminar el archivo «%1».</translation>
    </message>
    <message>
        <source>Der Text ist kein XML-Dokument mit dem Element ModOps.</source>
        <translation>El texto no es un documento XML con el elemento ModOps.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ der Modifikation ist beschädigt: %2</source>
        <translation>El archivo «%1» del mod está dañado: %2</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>No se ha podido escribir el mod «%1»: %2</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: %2</source>
        <translation>No se ha podido crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 Bytes.</source>
        <translation>Ocupa más de %1 bytes.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>No se ha podido escribir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>En lugar de la carpeta «%1» hay un enlace. Quaystead no lo sigue; elimínelo, por favor.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei.</source>
        <translation>No se ha podido crear la carpeta «%1»: en su lugar hay un archivo.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht in „%2“ umbenannt werden: %3</source>
        <translation>No se ha podido cambiar el nombre de «%1» a «%2»: %3</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort nichts; bitte entfernen Sie es.</source>
        <translation>En lugar de la carpeta «%1» hay algo que no es una carpeta. Quaystead no sustituye nada ahí; elimínelo, por favor.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht mit „%2“ getauscht werden: %3</source>
        <translation>No se ha podido intercambiar «%1» con «%2»: %3</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden.</source>
        <translation>No se ha podido averiguar el nombre de inicio de sesión del usuario (ID de usuario %1).</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2.</source>
        <translation>No se ha podido averiguar el nombre de inicio de sesión del usuario (ID de usuario %1): %2.</translation>
    </message>
    <message>
        <source>Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar.</source>
        <translation>La configuración regional de fecha y hora no está disponible.</translation>
    </message>
    <message>
        <source>Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3</source>
        <translation>No se ha podido mover el archivo de registro ilegible «%1» a «%2»: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet.</source>
        <translation>La clave de registro «%1» está abierta solo para lectura.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht geschrieben werden.</source>
        <translation>La clave de registro «%1» está abierta solo para lectura; no se puede escribir el valor «%2».</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht gelöscht werden.</source>
        <translation>La clave de registro «%1» está abierta solo para lectura; no se puede eliminar el valor «%2».</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: Der Ordner „%1“ gehört nicht allein dem Benutzer.</source>
        <translation>No se puede crear el bloqueo contra un segundo inicio del programa: la carpeta «%1» no pertenece solo al usuario.</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2</source>
        <translation>No se puede crear el archivo de bloqueo «%1» contra un segundo inicio del programa: %2</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1</source>
        <translation>No se ha podido mostrar la fecha y la hora con la configuración regional: %1</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden.</source>
        <translation>No se ha podido averiguar el nombre de inicio de sesión del usuario.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1.</source>
        <translation>No se ha podido averiguar el nombre de inicio de sesión del usuario: %1.</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1</source>
        <translation>No se ha podido convertir la fecha y la hora a la hora local: %1</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht angelegt werden: %2</source>
        <translation>No se ha podido crear la clave de registro «%1»: %2</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht geschrieben werden: %3</source>
        <translation>No se ha podido escribir el valor «%1» de la clave de registro «%2»: %3</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht gelöscht werden: %3</source>
        <translation>No se ha podido eliminar el valor «%1» de la clave de registro «%2»: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ benennt keinen Schlüssel.</source>
        <translation>La clave de registro «%1» no designa ninguna clave.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht gelöscht werden: %2</source>
        <translation>No se ha podido eliminar la clave de registro «%1»: %2</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1</source>
        <translation>No se puede crear el bloqueo contra un segundo inicio del programa: %1</translation>
    </message>
    <message>
        <source>Die Versionsangaben des Programms können nicht gelesen werden: %1</source>
        <translation>No se puede leer la información de versión del programa: %1</translation>
    </message>
    <message>
        <source>Sie endet vor Byte %1.</source>
        <translation>Termina antes del byte %1.</translation>
    </message>
    <message>
        <source>Der Ordner für lokale Anwendungsdaten ist unbekannt.</source>
        <translation>Se desconoce la carpeta de datos locales de las aplicaciones.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation>No se encuentra el archivo o la carpeta.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>No queda espacio libre en la unidad.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>La unidad está protegida contra escritura.</translation>
    </message>
    <message>
        <source>Dort steht ein Ordner.</source>
        <translation>En su lugar hay una carpeta.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Una parte de la ruta no es una carpeta.</translation>
    </message>
    <message>
        <source>Dort steht schon eine Datei oder ein Ordner.</source>
        <translation>Ya hay un archivo o una carpeta allí.</translation>
    </message>
    <message>
        <source>Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?).</source>
        <translation>La ruta pasa por demasiados enlaces (¿un bucle?).</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>El nombre o la ruta es demasiado largo.</translation>
    </message>
</context>
<context>
    <name>quaystead::GameValuesSource</name>
    <message>
        <source>Spielwerte werden gelesen: %1 %</source>
        <translation>Leyendo los valores del juego: %1 %</translation>
    </message>
    <message>
        <source>Spielwerte: %1 gelesen, gilt nach dem Speichern</source>
        <translation>Valores del juego: %1 leído, válido tras guardar</translation>
    </message>
    <message>
        <source>Spielwerte: installiertes Spiel (%1)</source>
        <translation>Valores del juego: juego instalado (%1)</translation>
    </message>
    <message>
        <source>Spielwerte: mitgeliefert</source>
        <translation>Valores del juego: incluidos en Quaystead</translation>
    </message>
    <message>
        <source>Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)</source>
        <translation>En el juego instalado, de %1 a %2 según el edificio; se compara con el primero (GUID %3)</translation>
    </message>
</context>
<context>
    <name>quaystead::InfoForm</name>
    <message>
        <source>Anleitung</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Die Anleitung konnte nicht gelesen werden:
%1</source>
        <translation>No se han podido leer las instrucciones:
%1</translation>
    </message>
    <message>
        <source>Die Anleitung „%1“ konnte nicht gelesen werden.</source>
        <translation>No se han podido leer las instrucciones «%1».</translation>
    </message>
    <message>
        <source>Protokoll für Fehlerberichte: %1</source>
        <translation>Registro para los informes de errores: %1</translation>
    </message>
</context>
<context>
    <name>quaystead::MainForm</name>
    <message>
        <source>Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten Spielstart.</source>
        <translation>El juego está en marcha. Los cambios en los mods solo surten efecto tras volver a iniciar el juego.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen</source>
        <translation>Restablecer todos los ajustes</translation>
    </message>
    <message>
        <source><byte value="xd"/>Diese Aktion setzt alle Einstellungen auf die <byte value="xd"/>Standardwerte des Spiels zurück.<byte value="xd"/></source>
        <translation><byte value="xd"/>Esta acción restablece todos los ajustes a los <byte value="xd"/>valores predeterminados del juego.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Ajustes sin guardar</translation>
    </message>
    <message>
        <source><byte value="xd"/>Es wurden gegenüber der letzten Speicherung Änderungen vorgenommen.<byte value="xd"/><byte value="xd"/>Beenden verwirft die gemachten Änderungen und beendet das Programm.<byte value="xd"/></source>
        <translation><byte value="xd"/>Hay cambios desde la última vez que se guardó.<byte value="xd"/><byte value="xd"/>Salir descarta los cambios hechos y cierra el programa.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Modifikationen speichern</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Modifikation erzeugen</source>
        <translation>Crear mod</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Prüfung der Modifikation</source>
        <translation>Comprobación del mod</translation>
    </message>
    <message>
        <source>Diese Änderungen findet das Spiel nicht: %1</source>
        <translation>El juego no encuentra estos cambios: %1</translation>
    </message>
    <message>
        <source>Trotzdem schreiben</source>
        <translation>Crear igualmente</translation>
    </message>
    <message>
        <source>Meldungen des Spiels zur Modifikation anzeigen</source>
        <translation>Mostrar los mensajes del juego sobre el mod</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: ein geänderter Wert in „%1“.</source>
        <translation>Mod escrito: un valor cambiado en «%1».</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: %1 geänderte Werte in „%2“.</source>
        <translation>Mod escrito: %1 valores cambiados en «%2».</translation>
    </message>
    <message>
        <source>Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Sin cambios: se ha quitado el mod. El juego usa sus propios valores.</translation>
    </message>
    <message>
        <source>Keine Änderungen: es gibt keine Modifikation zu schreiben. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Sin cambios: no hay ningún mod que escribir. El juego usa sus propios valores.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in<byte value="xd"/>„%1“.<byte value="xd"/>Das Spiel lädt von zwei Kopien nur die mit der höheren Version und verwendet dann vielleicht deren Werte. Quaystead lässt diese Kopie unverändert; löschen Sie sie selbst, wenn das Spiel die Werte dieses Fensters verwenden soll.</source>
        <translation>Hay una copia más antigua del mod en<byte value="xd"/>«%1».<byte value="xd"/>De dos copias, el juego solo carga la de versión más alta y quizá use entonces sus valores. Quaystead deja esa copia tal cual; elimínela usted si quiere que el juego use los valores de esta ventana.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart, damit das Spiel die Modifikation neu liest.</source>
        <translation>No se ha podido eliminar la caché del cargador de mods<byte value="xd"/>«%1».<byte value="xd"/>Elimínela antes del próximo inicio del juego, para que el juego vuelva a leer el mod.</translation>
    </message>
    <message>
        <source>Vom Spiel geladen</source>
        <translation>Cargado por el juego</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, 1 Warnung</source>
        <translation>Cargado por el juego, 1 advertencia</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, %1 Warnungen</source>
        <translation>Cargado por el juego, %1 advertencias</translation>
    </message>
    <message>
        <source>Nicht geladen</source>
        <translation>No cargado</translation>
    </message>
    <message>
        <source>Das Protokoll des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>nennt diese Modifikation nicht: das Spiel hat sie beim letzten Start nicht geladen.</source>
        <translation>El registro del cargador de mods<byte value="xd"/>«%1»<byte value="xd"/>no menciona este mod: el juego no lo cargó en su último inicio.</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen</source>
        <translation>… y %1 líneas más</translation>
    </message>
    <message>
        <source>Zeilen zu dieser Modifikation aus<byte value="xd"/>„%1“:</source>
        <translation>Líneas sobre este mod en<byte value="xd"/>«%1»:</translation>
    </message>
    <message>
        <source>Meldungen des Spiels</source>
        <translation>Mensajes del juego</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Koop-Code: %1</source>
        <translation>Código cooperativo: %1</translation>
    </message>
    <message>
        <source>Nicht geladen: 1 Fehler</source>
        <translation>No cargado: 1 error</translation>
    </message>
    <message>
        <source>Nicht geladen: %1 Fehler</source>
        <translation>No cargado: %1 errores</translation>
    </message>
    <message>
        <source>Vom Spieler abgeschaltet</source>
        <translation>Desactivado por el jugador</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Aktuelle Werte speichern …</source>
        <translation>Guardar los valores actuales …</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Importieren …</source>
        <translation>Importar …</translation>
    </message>
    <message>
        <source>Spielwerte</source>
        <translation>Valores del juego</translation>
    </message>
    <message>
        <source>für alle Gebäude verwenden</source>
        <translation>usar para todos los edificios</translation>
    </message>
    <message>
        <source>Voreinstellungen lassen sich erst nutzen, wenn alle Werte geladen sind.</source>
        <translation>Los preajustes solo se pueden usar cuando todos los valores están cargados.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ändert keinen Wert.</source>
        <translation>El preajuste «%1» no cambia ningún valor.</translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Aplicar preajuste</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Name der Voreinstellung:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ gibt es schon; sie wird durch die aktuellen Werte ersetzt.</source>
        <translation>El preajuste «%1» ya existe; se sustituirá por los valores actuales.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Eliminar preajuste</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wird gelöscht.</source>
        <translation>Se eliminará el preajuste «%1».</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren</source>
        <translation>Exportar preajuste</translation>
    </message>
    <message>
        <source>Voreinstellungen (*.quaystead)</source>
        <translation>Preajustes (*.quaystead)</translation>
    </message>
    <message>
        <source>Voreinstellung importieren</source>
        <translation>Importar preajuste</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ steht jetzt unter „Voreinstellungen“ bereit.</source>
        <translation>El preajuste «%1» ya está disponible en «Preajustes».</translation>
    </message>
    <message>
        <source>Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen.</source>
        <translation>Valores cambiados desde «Crear mod»: el mod aún tiene los anteriores.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Die Modifikation im Spiel bleibt, wie sie geschrieben ist, <byte value="xd"/>bis Sie „Modifikation erzeugen“ wählen.<byte value="xd"/></source>
        <translation><byte value="xd"/>El mod del juego se queda tal como se escribió <byte value="xd"/>hasta que elija «Crear mod».<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>quaystead::MessageForm</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quaystead::PresetPreviewForm</name>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Aplicar preajuste</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ übernehmen</source>
        <translation>Aplicar el preajuste «%1»</translation>
    </message>
    <message>
        <source>Diese Werte übernehmen? Sie gelten als Änderungen, bis sie gespeichert werden oder die Modifikation erzeugt wird.</source>
        <translation>¿Aplicar estos valores? Cuentan como cambios hasta que se guarden o se cree el mod.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Die Zeile hat kein Attribut an Position %1.</source>
        <translation>La fila no tiene ningún atributo en la posición %1.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ hat kein Attribut an Position %2.</source>
        <translation>La fila con Type «%1» no tiene ningún atributo en la posición %2.</translation>
    </message>
    <message>
        <source>Die Zeile in der Datei „%1“ hat kein Attribut an Position %2.</source>
        <translation>La fila del archivo «%1» no tiene ningún atributo en la posición %2.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ in der Datei „%2“ hat kein Attribut an Position %3.</source>
        <translation>La fila con Type «%1» del archivo «%2» no tiene ningún atributo en la posición %3.</translation>
    </message>
    <message>
        <source>Es wurde keine Zeile des Dokuments angegeben.</source>
        <translation>No se ha indicado ninguna fila del documento.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden.</source>
        <translation>No se ha encontrado el archivo «%1».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein gültiges XML-Dokument (Zeile %2, Spalte %3).</source>
        <translation>El archivo «%1» no es un documento XML válido (línea %2, columna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält kein Element „Buildings“.</source>
        <translation>El archivo «%1» no contiene ningún elemento «Buildings».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>No se ha podido guardar el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Type „%2“.</source>
        <translation>En el archivo «%1» falta la fila con Type «%2».</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Pos „%2“.</source>
        <translation>En el archivo «%1» falta la fila con Pos «%2».</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile Nr. %2 mit Type „%3“.</source>
        <translation>En el archivo «%1» falta la fila n.º %2 con Type «%3».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger boolescher Wert</source>
        <translation>«%1» no es un valor booleano válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>template</name>
    <message>
        <source>Das Archiv „%1“ kann nicht geöffnet werden: %2</source>
        <translation>No se puede abrir el archivo comprimido «%1»: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ kann nicht gelesen werden: %2</source>
        <translation>No se puede leer el archivo comprimido «%1»: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ enthält den Eintrag „%2“, der außerhalb des Programmordners landen würde; es wird nichts entpackt.</source>
        <translation>El archivo comprimido «%1» contiene la entrada «%2», que acabaría fuera de la carpeta del programa; no se descomprime nada.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ des Archivs „%2“ ist zu groß; es wird nichts entpackt.</source>
        <translation>La entrada «%1» del archivo comprimido «%2» es demasiado grande; no se descomprime nada.</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ ist beschädigt.</source>
        <translation>El archivo comprimido «%1» está dañado.</translation>
    </message>
    <message>
        <source>Es ist kein Zip-Archiv.</source>
        <translation>No es un archivo zip.</translation>
    </message>
    <message>
        <source>Es ist beschädigt.</source>
        <translation>Está dañado.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
</context>
</TS>
