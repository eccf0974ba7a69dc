<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt jeden Wert mit Namen, aktuellem Wert, Spielwert, Bereich und ob er abweicht.</source>
        <translation>Shows every value with its name, current value, game value, range and whether it differs.</translation>
    </message>
    <message>
        <source>Setzt Werte und speichert sie.</source>
        <translation>Sets values and saves them.</translation>
    </message>
    <message>
        <source>Setzt Werte auf die des Spiels zurück und speichert sie.</source>
        <translation>Resets values to the game&apos;s and saves them.</translation>
    </message>
    <message>
        <source>Speichert und erzeugt die Modifikation, wie „Modifikation erzeugen“ im Fenster.</source>
        <translation>Saves and creates the mod, as “Create modification” in the window does.</translation>
    </message>
    <message>
        <source>Prüft Dokumente, Vorlagenordner, Spielordner, die Änderungen gegen das installierte Spiel und das Urteil des Mod-Loaders; eine Zeile je Befund.</source>
        <translation>Checks the documents, the template folder, the game folder, the changes against the installed game and the mod loader&apos;s verdict; one line per finding.</translation>
    </message>
    <message>
        <source>Quaystead ohne Fenster. Ohne Befehl öffnet sich das Fenster; „demo“ öffnet es auf einem Beispielspielordner.

Befehle:</source>
        <translation>Quaystead without a window. Without a command the window opens; “demo” opens it on a sample game folder.

Commands:</translation>
    </message>
    <message>
        <source>
Exit-Status: 0 Erfolg, 1 ein Fehler, den die Ausgabe erklärt, 2 falscher Aufruf.</source>
        <translation>
Exit status: 0 success, 1 a failure the output explains, 2 wrong usage.</translation>
    </message>
    <message>
        <source>„quaystead --help“ zeigt alle Befehle.</source>
        <translation>“quaystead --help” shows every command.</translation>
    </message>
    <message>
        <source>Der Befehl, siehe oben.</source>
        <translation>The command, see above.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind: %2.</source>
        <translation>There is no language “%1”; the languages are: %2.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl.</source>
        <translation>The command is missing.</translation>
    </message>
    <message>
        <source>Einen Befehl „%1“ gibt es nicht.</source>
        <translation>There is no command “%1”.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ kennt die Option --%2 nicht.</source>
        <translation>The command “%1” has no option --%2.</translation>
    </message>
    <message>
        <source>Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts geschrieben. Bitte das Fenster schließen und den Befehl wiederholen.</source>
        <translation>Quaystead is running (the window or another command); nothing was written. Please close the window and repeat the command.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in „%1“; das Spiel lädt von zwei Kopien nur die mit der höheren Version. Quaystead lässt sie unverändert.</source>
        <translation>An older copy of the mod lies in “%1”; of two copies the game loads only the one with the higher version. Quaystead leaves it unchanged.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders „%1“ konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart.</source>
        <translation>The mod loader&apos;s cache “%1” could not be deleted. Delete it before the game&apos;s next start.</translation>
    </message>
    <message>
        <source>unbekannt (das Protokoll des Mod-Loaders nennt die Modifikation nicht)</source>
        <translation>unknown (the mod loader&apos;s log does not name the mod)</translation>
    </message>
    <message>
        <source>aus dem Eintrag des Programms</source>
        <translation>from the program&apos;s record</translation>
    </message>
    <message>
        <source>aus dem Registrierungsschlüssel des Spiels</source>
        <translation>from the game&apos;s registry key</translation>
    </message>
    <message>
        <source>aus dem Schlüssel von Ubisoft Connect</source>
        <translation>from Ubisoft Connect&apos;s key</translation>
    </message>
    <message>
        <source>aus den Verzeichnissen der Spieleplattformen</source>
        <translation>from the game stores&apos; records</translation>
    </message>
    <message>
        <source>vom Spieler gewählt</source>
        <translation>chosen by the player</translation>
    </message>
    <message>
        <source>ok:     </source>
        <translation>ok:     </translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>WRONG:  </translation>
    </message>
    <message>
        <source>„%1“ nimmt keine Argumente.</source>
        <translation>“%1” takes no arguments.</translation>
    </message>
    <message>
        <source>create-mod: auch Änderungen schreiben, die das installierte Spiel nicht findet.</source>
        <translation>create-mod: write also changes the installed game would not find.</translation>
    </message>
    <message>
        <source>Die Werte sind gespeichert, die Modifikation wurde nicht geschrieben; --write-anyway schreibt sie trotzdem.</source>
        <translation>The values are saved, the mod was not written; --write-anyway writes it all the same.</translation>
    </message>
    <message>
        <source>Vorlagenordner „%1“</source>
        <translation>Template folder “%1”</translation>
    </message>
    <message>
        <source>%1: geladen</source>
        <translation>%1: loaded</translation>
    </message>
    <message>
        <source>Der Vorlagenordner „%1“ fehlt; der nächste Start oder Befehl, der schreibt, entpackt ihn.</source>
        <translation>The template folder “%1” is missing; the next start, or the next command that writes, unpacks it.</translation>
    </message>
    <message>
        <source>Spielordner „%1“</source>
        <translation>Game folder “%1”</translation>
    </message>
    <message>
        <source>Diese Änderung findet das Spiel nicht: %1</source>
        <translation>The game would not find this change: %1</translation>
    </message>
    <message>
        <source>Jede Änderung findet ihr Ziel im Spiel</source>
        <translation>Every change finds its target in the game</translation>
    </message>
    <message>
        <source>Urteil des Mod-Loaders: </source>
        <translation>Mod loader&apos;s verdict: </translation>
    </message>
    <message>
        <source>Spielordner: %1 (%2)</source>
        <translation>Game folder: %1 (%2)</translation>
    </message>
    <message>
        <source>Mods-Ordner: %1</source>
        <translation>Mods folder: %1</translation>
    </message>
    <message>
        <source>Modifikation: vorhanden, „%1“</source>
        <translation>Mod: present, “%1”</translation>
    </message>
    <message>
        <source>Modifikation: keine</source>
        <translation>Mod: none</translation>
    </message>
    <message>
        <source>Spiel: läuft</source>
        <translation>Game: running</translation>
    </message>
    <message>
        <source>Spiel: läuft nicht</source>
        <translation>Game: not running</translation>
    </message>
    <message>
        <source>Kein Wert hat sich geändert; gespeichert.</source>
        <translation>No value changed; saved.</translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Spielwert</source>
        <translation>Game value</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Abweichend</source>
        <translation>Differs</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Es wurde nichts geschrieben.</source>
        <translation>Nothing was written.</translation>
    </message>
    <message>
        <source>values: als JSON, für Skripte.</source>
        <translation>values: as JSON, for scripts.</translation>
    </message>
    <message>
        <source>reset: jeden Wert zurücksetzen.</source>
        <translation>reset: reset every value.</translation>
    </message>
    <message>
        <source>„set“ braucht mindestens ein NAME=WERT.</source>
        <translation>“set” needs at least one NAME=VALUE.</translation>
    </message>
    <message>
        <source>„%1“ hat nicht die Form NAME=WERT.</source>
        <translation>“%1” is not of the form NAME=VALUE.</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all, nicht beides.</source>
        <translation>“reset” needs names or --all, not both.</translation>
    </message>
    <message>
        <source>Sprache der Ausgabe: %1.</source>
        <translation>Language of the output: %1.</translation>
    </message>
    <message>
        <source>Voreinstellungen: auflisten, die aktuellen Werte speichern, übernehmen und speichern (mit --dry-run nur zeigen), exportieren, importieren, löschen.</source>
        <translation>Presets: list them, save the current values, apply one and save (with --dry-run only show), export, import, delete.</translation>
    </message>
    <message>
        <source>Probelauf: es wurde nichts geschrieben.</source>
        <translation>Dry run: nothing was written.</translation>
    </message>
    <message>
        <source>preset apply: nur zeigen, was sich ändern würde.</source>
        <translation>preset apply: only show what would change.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ gespeichert.</source>
        <translation>Preset “%1” saved.</translation>
    </message>
    <message>
        <source>„preset“ braucht list, save NAME, apply NAME|DATEI, export NAME DATEI, import DATEI oder delete NAME.</source>
        <translation>“preset” takes list, save NAME, apply NAME|FILE, export NAME FILE, import FILE or delete NAME.</translation>
    </message>
    <message>
        <source>Zeigt Spielordner, Modifikation, ob das Spiel läuft, und das Protokoll.</source>
        <translation>Shows the game folder, the mod, whether the game is running, and the log.</translation>
    </message>
    <message>
        <source>Legt für den angemeldeten Benutzer den Menüeintrag und das Symbol an, die dieses Programm starten (für das portable Linux-Programm).</source>
        <translation>Adds the menu entry and the icon that start this program for the logged-in user (for the portable Linux program).</translation>
    </message>
    <message>
        <source>Entfernt den Menüeintrag und das Symbol wieder.</source>
        <translation>Removes the menu entry and the icon again.</translation>
    </message>
    <message>
        <source>Protokoll: %1</source>
        <translation>Log: %1</translation>
    </message>
    <message>
        <source>Geschrieben: %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>Es gibt keinen Menüeintrag von Quaystead.</source>
        <translation>There is no menu entry of Quaystead.</translation>
    </message>
    <message>
        <source>Entfernt: %1</source>
        <translation>Removed: %1</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all.</source>
        <translation>“reset” needs names or --all.</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt). Ohne Fenster: „quaystead --help“ zeigt alle Befehle.</source>
        <translation>The window needs a graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set). Without a window: “quaystead --help” shows every command.</translation>
    </message>
    <message>
        <source>Der Wert %1 ist zweimal angegeben.</source>
        <translation>The value %1 is given twice.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ durch die aktuellen Werte ersetzt.</source>
        <translation>Preset “%1” replaced with the current values.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht ein Argument.</source>
        <translation>“preset %1” takes one argument.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht %2 Argumente.</source>
        <translation>“preset %1” takes %2 arguments.</translation>
    </message>
    <message>
        <source>Ersetzt: %1</source>
        <translation>Replaced: %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>NAME=WERT...</source>
        <translation>NAME=VALUE...</translation>
    </message>
    <message>
        <source>NAME...|--all</source>
        <translation>NAME...|--all</translation>
    </message>
    <message>
        <source>list|save NAME|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|delete NAME</source>
        <translation>list|save NAME|apply NAME|FILE [--dry-run]|export NAME FILE|import FILE|delete NAME</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Eine Option „%1“ gibt es nicht.</source>
        <translation>There is no option “%1”.</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Der Ordner für die Demo kann nicht angelegt werden: %1</source>
        <translation>The folder for the demo cannot be created: %1</translation>
    </message>
    <message>
        <source>Quaystead – Demo auf einem Beispielspielordner (Ihr Spiel bleibt unberührt)</source>
        <translation>Quaystead – demo on a sample game folder (your game stays untouched)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Die eingebettete Datei „%1“ fehlt im Programm.</source>
        <translation>The embedded file “%1” is missing from the program.</translation>
    </message>
    <message>
        <source>Der Pfad „%1“ kann in keinem Menüeintrag stehen.</source>
        <translation>The path “%1” cannot stand in a menu entry.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>The file “%1” cannot be deleted.</translation>
    </message>
    <message>
        <source>Einen Menüeintrag für den Benutzer legt nur das Linux-Programm an.</source>
        <translation>Only the Linux program adds a menu entry for the user.</translation>
    </message>
</context>
<context>
    <name>GoodsControlPanel</name>
    <message>
        <source>Lagerkapazität Kontore</source>
        <translation>Kontor storage capacity</translation>
    </message>
    <message>
        <source>Laderampen</source>
        <translation>Loading ramps</translation>
    </message>
    <message>
        <source>Pierladegeschwindigkeit  </source>
        <translation>Pier loading speed</translation>
    </message>
    <message>
        <source>Lagerkapazität Warendepots</source>
        <translation>Depot storage capacity</translation>
    </message>
    <message>
        <source>Lagerkapazität Öldepots</source>
        <translation>Oil depot storage capacity</translation>
    </message>
    <message>
        <source>Lagerkapazität Ölhäfen</source>
        <translation>Oil harbour storage capacity</translation>
    </message>
    <message>
        <source>Hafenbaubereich</source>
        <translation>Harbour building area</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Goods logistics</translation>
    </message>
</context>
<context>
    <name>ItemBuildingPanel</name>
    <message>
        <source>Handelskammer</source>
        <translation>Trade Union</translation>
    </message>
    <message>
        <source>Rathaus</source>
        <translation>Town Hall</translation>
    </message>
    <message>
        <source>Hafenmeisterei</source>
        <translation>Harbourmaster</translation>
    </message>
    <message>
        <source>Quartier</source>
        <translation>Lodge</translation>
    </message>
    <message>
        <source>RathausItems</source>
        <translation>Town Hall items</translation>
    </message>
    <message>
        <source>Itemgebäude</source>
        <translation>Item buildings</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Inselweit</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>verwendbare Items</source>
        <translation>usable items</translation>
    </message>
</context>
<context>
    <name>ProgramServices</name>
    <message>
        <source>Das Vorlagenarchiv fehlt im Programm.</source>
        <translation>The template archive is missing from the program.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>The file “%1” cannot be deleted.</translation>
    </message>
    <message>
        <source>Programmabbruch</source>
        <translation>Program aborted</translation>
    </message>
    <message>
        <source>Das Programm &lt;Quaystead&gt; läuft bereits!</source>
        <translation>The program &lt;Quaystead&gt; is already running!</translation>
    </message>
    <message>
        <source>Die Anzeigeschriftart wurde geändert.</source>
        <translation>The display font has been replaced.</translation>
    </message>
    <message>
        <source>Im Programmordner steht ein Ordner „%1“, der nicht gelöscht werden kann; er verhindert das Entpacken der Vorlage. Bitte den Ordner löschen oder umbenennen.</source>
        <translation>The program folder holds a folder “%1” that cannot be deleted; it keeps the template from being unpacked. Please delete or rename that folder.</translation>
    </message>
    <message>
        <source>Das Vorlagenarchiv enthält keinen Ordner XMLG.</source>
        <translation>The template archive holds no folder XMLG.</translation>
    </message>
    <message>
        <source>Quaystead darf in seinem Ordner „%1“ nicht schreiben. Seine Dateien (der Ordner XMLG mit den Einstellungen) liegen deshalb in „%2“.</source>
        <translation>Quaystead may not write in its folder “%1”. Its files (the folder XMLG with the settings) are therefore kept in “%2”.</translation>
    </message>
</context>
<context>
    <name>PublicServicePanel</name>
    <message>
        <source>Marktplatz AW</source>
        <translation>Marketplace OW</translation>
    </message>
    <message>
        <source>Marktplatz NW</source>
        <translation>Marketplace NW</translation>
    </message>
    <message>
        <source>Bazaar Afrika</source>
        <translation>Bazaar Africa</translation>
    </message>
    <message>
        <source>Wirtshaus</source>
        <translation>Pub</translation>
    </message>
    <message>
        <source>Kirche</source>
        <translation>Church</translation>
    </message>
    <message>
        <source>Schule</source>
        <translation>School</translation>
    </message>
    <message>
        <source>Varieté</source>
        <translation>Variety Theatre</translation>
    </message>
    <message>
        <source>Universität</source>
        <translation>University</translation>
    </message>
    <message>
        <source>Clubhaus</source>
        <translation>Members Club</translation>
    </message>
    <message>
        <source>Bankhaus</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Funkturm</source>
        <translation>Radio Tower</translation>
    </message>
    <message>
        <source>Palast</source>
        <translation>Palace</translation>
    </message>
    <message>
        <source>Kaufhaus</source>
        <translation>Department Store</translation>
    </message>
    <message>
        <source>Drogerie</source>
        <translation>Drugstore</translation>
    </message>
    <message>
        <source>Einrichtungshaus</source>
        <translation>Furniture Store</translation>
    </message>
    <message>
        <source>Kapelle</source>
        <translation>Chapel</translation>
    </message>
    <message>
        <source>Boxkampfarena</source>
        <translation>Boxing Arena</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Bandstand</translation>
    </message>
    <message>
        <source>Kloster</source>
        <translation>Monastery</translation>
    </message>
    <message>
        <source>Kantine</source>
        <translation>Canteen</translation>
    </message>
    <message>
        <source>Samba Schule</source>
        <translation>Samba School</translation>
    </message>
    <message>
        <source>Strand</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Kraftwerke</source>
        <translation>Power Plants</translation>
    </message>
    <message>
        <source>Heizofen</source>
        <translation>Heater</translation>
    </message>
    <message>
        <source>Poststelle</source>
        <translation>Post Office</translation>
    </message>
    <message>
        <source>Postamt</source>
        <translation>Main Post Office</translation>
    </message>
    <message>
        <source>Briefkasten</source>
        <translation>Post Box</translation>
    </message>
    <message>
        <source>Raffinerie AW</source>
        <translation>Refinery OW</translation>
    </message>
    <message>
        <source>Raffinerie NW</source>
        <translation>Refinery NW</translation>
    </message>
    <message>
        <source>Speicherstadt</source>
        <translation>Docklands</translation>
    </message>
    <message>
        <source>Wasserpumpe</source>
        <translation>Water Pump</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Building influence ranges</translation>
    </message>
    <message>
        <source>für alle Gebäude auf </source>
        <translation>all buildings to </translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Die Datei „%1“ ist nicht in gültigem UTF-8 geschrieben (Zeile %2, Spalte %3).</source>
        <translation>The file “%1” is not written in valid UTF-8 (line %2, column %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile %2, Spalte %3).</source>
        <translation>The file “%1” contains a character that XML does not allow (line %2, column %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist tiefer verschachtelt, als ein solches Dokument sein kann (Zeile %2, Spalte %3).</source>
        <translation>The file “%1” is nested deeper than such a document can be (line %2, column %3).</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht dafür nicht aus. Bitte schließen Sie andere Programme und versuchen Sie es noch einmal.</source>
        <translation>There is not enough memory for this. Please close other programs and try again.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Itemgebäude</source>
        <translation>Item buildings</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Building influence ranges</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Goods logistics</translation>
    </message>
    <message>
        <source>Der Start wurde vor dem Laden abgebrochen.</source>
        <translation>The start-up ended before the values were loaded.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Dokument: „%1“</source>
        <translation>Broken document: “%1”</translation>
    </message>
    <message>
        <source>Nicht geladen: %1.</source>
        <translation>Not loaded: %1.</translation>
    </message>
    <message>
        <source>Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>These sections stay locked; nothing is saved and no modification is created.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation>Nothing was saved.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Nothing was saved and no modification was created.</translation>
    </message>
    <message>
        <source>Die Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich laden; es wurde nichts gespeichert.</source>
        <translation>The template was unpacked again, but not all values could be loaded; nothing was saved.</translation>
    </message>
    <message>
        <source>„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.</source>
        <translation>“Reset everything” brings back the game’s values.</translation>
    </message>
    <message>
        <source>Der Mods-Ordner des Spiels ist nicht bekannt, weil der Start abgebrochen wurde; es wurde keine Modifikation erzeugt. Bitte das Programm neu starten.</source>
        <translation>The game’s mods folder is not known because the start-up ended early; no modification was created. Please start the program again.</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 wurde nicht gefunden: weder der Eintrag des Programms noch die Schlüssel des Spiels oder die Verzeichnisse der Spieleplattformen nennen seinen Ordner. Bitte das Programm einmal mit Fenster starten und den Ordner wählen oder GameLocation im Eintrag setzen.</source>
        <translation>Anno 1800 was not found: neither the program’s record nor the game’s keys nor the game platforms’ folders name its folder. Please start the program once with its window and choose the folder, or set GameLocation in the record.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht zurückgesetzt.</source>
        <translation>The settings were not reset.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden.</source>
        <translation>The folder “%1” could not be deleted.</translation>
    </message>
    <message>
        <source>Alles bereits Gelöschte wurde wiederhergestellt; der Ordner ist wie vorher. %1</source>
        <translation>Everything already deleted was restored; the folder is as it was. %1</translation>
    </message>
    <message>
        <source>Die Vorlage konnte nicht entpackt werden.</source>
        <translation>The template could not be unpacked.</translation>
    </message>
    <message>
        <source>Der bisherige Vorlagenordner wurde wiederhergestellt. %1</source>
        <translation>The previous template folder was restored. %1</translation>
    </message>
    <message>
        <source>Eine Voreinstellung „%1“ gibt es nicht.</source>
        <translation>There is no preset “%1”.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: 1 bis %2 Zeichen, ohne &lt; &gt; : &quot; / \ | ? * und Steuerzeichen, ohne Punkt oder Leerzeichen am Anfang oder Ende.</source>
        <translation>“%1” cannot be the name of a preset: 1 to %2 characters, without &lt; &gt; : &quot; / \ | ? * and control characters, neither starting nor ending with a dot or a space.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch gelöscht werden.</source>
        <translation>The preset “%1” is built in and can be neither overwritten nor deleted.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: Windows hält ihn für ein Gerät frei (wie CON, PRN, AUX, NUL, COM1 und LPT1).</source>
        <translation>“%1” cannot be the name of a preset: Windows keeps it for a device (as CON, PRN, AUX, NUL, COM1 and LPT1).</translation>
    </message>
</context>
<context>
    <name>environment</name>
    <message>
        <source>Programmstartfehler</source>
        <translation>Start-up error</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 kann nicht gefunden werden<byte value="xd"/>Wählen Sie aus der Liste das Hauptverzeichnis des Spiels Anno 1800 aus.<byte value="xd"/></source>
        <translation>The game Anno 1800 cannot be found<byte value="xd"/>Choose the main folder of the game Anno 1800 from the list.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.<byte value="xd"/><byte value="xd"/>Starten Sie das Programm erneut und wählen Sie<byte value="xd"/>einen anderen Pfad aus</source>
        <translation>The folder given is not the game&apos;s folder.<byte value="xd"/><byte value="xd"/>Start the program again and choose<byte value="xd"/>another path</translation>
    </message>
    <message>
        <source>Der Mod-Ordner „%1“ kann nicht angelegt werden: Der Pfad ist ungültig, oder sein Laufwerk ist nicht vorhanden.</source>
        <translation>The mods folder “%1” cannot be created: the path is not valid, or its drive does not exist.</translation>
    </message>
</context>
<context>
    <name>gamedata</name>
    <message>
        <source>Die Spielarchive enthalten keine Asset-Daten (assets.xml).</source>
        <translation>The game archives hold no asset data (assets.xml).</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ ist beschädigt: %2.</source>
        <translation>The game archive “%1” is damaged: %2.</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht vollständig lesen.</source>
        <translation>The game archive “%1” cannot be read completely.</translation>
    </message>
    <message>
        <source>%1 hat widersprüchliche Größen</source>
        <translation>%1 has contradictory sizes</translation>
    </message>
    <message>
        <source>Der Speicher reicht zum Entpacken des Spielarchivs nicht.</source>
        <translation>There is not enough memory to unpack the game archive.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entpacken</source>
        <translation>%1 cannot be unpacked</translation>
    </message>
    <message>
        <source>%1 ist entpackt größer als angegeben</source>
        <translation>%1 is larger unpacked than stated</translation>
    </message>
    <message>
        <source>%1 endet vorzeitig</source>
        <translation>%1 ends too early</translation>
    </message>
    <message>
        <source>%1 ist entpackt kleiner als angegeben</source>
        <translation>%1 is smaller unpacked than stated</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1</source>
        <translation>the directory of block %1</translation>
    </message>
    <message>
        <source>die Datei „%1“</source>
        <translation>the file “%1”</translation>
    </message>
    <message>
        <source>der Dateikopf ist unvollständig</source>
        <translation>the file header is incomplete</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“.</source>
        <translation>The file “%1” is not a game archive in the format “Resource File V2.2”.</translation>
    </message>
    <message>
        <source>Block %1 liegt außerhalb der Datei</source>
        <translation>block %1 lies outside the file</translation>
    </message>
    <message>
        <source>die Blockkette läuft im Kreis (Block %1)</source>
        <translation>the chain of blocks runs in a circle (block %1)</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat eine falsche Größe</source>
        <translation>the directory of block %1 has a wrong size</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 liegt außerhalb der Datei</source>
        <translation>the directory of block %1 lies outside the file</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat widersprüchliche Größen</source>
        <translation>the directory of block %1 has contradictory sizes</translation>
    </message>
    <message>
        <source>die Daten von Block %1 liegen außerhalb der Datei</source>
        <translation>the data of block %1 lie outside the file</translation>
    </message>
    <message>
        <source>die Daten von Block %1 haben widersprüchliche Größen</source>
        <translation>the data of block %1 have contradictory sizes</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb ihres Blocks</source>
        <translation>the file “%1” in block %2 lies outside its block</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb der Datei</source>
        <translation>the file “%1” in block %2 lies outside the file</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 hat widersprüchliche Größen</source>
        <translation>the file “%1” in block %2 has contradictory sizes</translation>
    </message>
    <message>
        <source>Die Spielwerte lassen sich nicht in „%1“ speichern. %2</source>
        <translation>The game values cannot be saved in “%1”. %2</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht öffnen. %2</source>
        <translation>The game archive “%1” cannot be opened. %2</translation>
    </message>
    <message>
        <source>Die Spieltexte „%1“ sind beschädigt.</source>
        <translation>The game’s texts “%1” are damaged.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert.</source>
        <translation>The values were not loaded completely; nothing is saved.</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 keine ganze Zahl.</source>
        <translation>“%1” is not a whole number for %2.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen, nicht %4.</source>
        <translation>%1 must lie between %2 and %3, not %4.</translation>
    </message>
    <message>
        <source>%1 ist „yes“ oder „no“, nicht „%2“.</source>
        <translation>%1 is “yes” or “no”, not “%2”.</translation>
    </message>
    <message>
        <source>„%1“ in %2 ist keines der Itemgebäude %3.</source>
        <translation>“%1” in %2 is none of the item buildings %3.</translation>
    </message>
    <message>
        <source>Einen Wert „%1“ gibt es nicht.</source>
        <translation>There is no value “%1”.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wurde nicht übernommen: %2</source>
        <translation>The preset “%1” was not applied: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>The file is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>Sie ist kein gültiges XML-Dokument (Zeile %1, Spalte %2).</source>
        <translation>It is not a valid XML document (line %1, column %2).</translation>
    </message>
    <message>
        <source>Ihr Wurzelelement ist nicht „%1“.</source>
        <translation>Its root element is not “%1”.</translation>
    </message>
    <message>
        <source>Das Format „%1“ ist keine Formatnummer.</source>
        <translation>The format “%1” is not a format number.</translation>
    </message>
    <message>
        <source>Text außerhalb eines Werts.</source>
        <translation>Text outside a value.</translation>
    </message>
    <message>
        <source>Ein Element „%1“ gehört nicht in eine Voreinstellung.</source>
        <translation>An element “%1” does not belong in a preset.</translation>
    </message>
    <message>
        <source>Ein Wert ohne Namen.</source>
        <translation>A value without a name.</translation>
    </message>
    <message>
        <source>Der Wert %1 steht zweimal darin.</source>
        <translation>The value %1 is in it twice.</translation>
    </message>
    <message>
        <source>Die Voreinstellung stammt von der neueren Version %1 und enthält Werte, die diese Version nicht kennt; sie wurden ausgelassen: %2</source>
        <translation>The preset comes from the newer version %1 and holds values this version does not know; they were left out: %2</translation>
    </message>
    <message>
        <source>Die Voreinstellung enthält Werte, die Quaystead nicht kennt; sie wurden ausgelassen: %1</source>
        <translation>The preset holds values Quaystead does not know; they were left out: %1</translation>
    </message>
</context>
<context>
    <name>modgen</name>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>A link stands in the place of the folder “%1”. Quaystead does not follow it; please remove it.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ konnte nicht gelöscht werden.</source>
        <translation>The link “%1” could not be deleted.</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht entfernt werden. %2</source>
        <translation>The mod “%1” could not be removed. %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelöscht werden.</source>
        <translation>The file “%1” could not be deleted.</translation>
    </message>
    <message>
        <source>Der Text ist kein XML-Dokument mit dem Element ModOps.</source>
        <translation>The text is not an XML document with the element ModOps.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ der Modifikation ist beschädigt: %2</source>
        <translation>The mod&apos;s file “%1” is damaged: %2</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>The mod “%1” could not be written: %2</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: %2</source>
        <translation>The folder “%1” could not be created: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>The file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 Bytes.</source>
        <translation>It is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>It is not an ordinary file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>The file “%1” could not be written: %2</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>A link stands in the place of the folder “%1”. Quaystead does not follow it; please remove it.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei.</source>
        <translation>The folder “%1” could not be created: A file stands in its place.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht in „%2“ umbenannt werden: %3</source>
        <translation>“%1” could not be renamed to “%2”: %3</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort nichts; bitte entfernen Sie es.</source>
        <translation>Something other than a folder stands in the place of the folder “%1”. Quaystead replaces nothing there; please remove it.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht mit „%2“ getauscht werden: %3</source>
        <translation>“%1” could not be swapped with “%2”: %3</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden.</source>
        <translation>The user&apos;s login name (user ID %1) could not be found.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2.</source>
        <translation>The user&apos;s login name (user ID %1) could not be found: %2.</translation>
    </message>
    <message>
        <source>Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar.</source>
        <translation>The regional settings for date and time are not available.</translation>
    </message>
    <message>
        <source>Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3</source>
        <translation>The unreadable registry file “%1” could not be moved to “%2”: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet.</source>
        <translation>The registry key “%1” is open for reading only.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht geschrieben werden.</source>
        <translation>The registry key “%1” is open for reading only; the value “%2” cannot be written.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht gelöscht werden.</source>
        <translation>The registry key “%1” is open for reading only; the value “%2” cannot be deleted.</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: Der Ordner „%1“ gehört nicht allein dem Benutzer.</source>
        <translation>The lock against a second start of the program cannot be created: The folder “%1” does not belong to the user alone.</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2</source>
        <translation>The lock file “%1” against a second start of the program cannot be created: %2</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1</source>
        <translation>Date and time could not be shown in the regional settings: %1</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden.</source>
        <translation>The user&apos;s login name could not be found.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1.</source>
        <translation>The user&apos;s login name could not be found: %1.</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1</source>
        <translation>Date and time could not be converted to local time: %1</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht angelegt werden: %2</source>
        <translation>The registry key “%1” could not be created: %2</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht geschrieben werden: %3</source>
        <translation>The value “%1” in the registry key “%2” could not be written: %3</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht gelöscht werden: %3</source>
        <translation>The value “%1” in the registry key “%2” could not be deleted: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ benennt keinen Schlüssel.</source>
        <translation>The registry key “%1” names no key.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht gelöscht werden: %2</source>
        <translation>The registry key “%1” could not be deleted: %2</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1</source>
        <translation>The lock against a second start of the program cannot be created: %1</translation>
    </message>
    <message>
        <source>Die Versionsangaben des Programms können nicht gelesen werden: %1</source>
        <translation>The program&apos;s version information cannot be read: %1</translation>
    </message>
    <message>
        <source>Sie endet vor Byte %1.</source>
        <translation>It ends before byte %1.</translation>
    </message>
    <message>
        <source>Der Ordner für lokale Anwendungsdaten ist unbekannt.</source>
        <translation>The folder for local application data is unknown.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation>File or folder not found.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>There is no space left on the drive.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The drive is read-only.</translation>
    </message>
    <message>
        <source>Dort steht ein Ordner.</source>
        <translation>There is a folder in its place.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Dort steht schon eine Datei oder ein Ordner.</source>
        <translation>A file or folder is there already.</translation>
    </message>
    <message>
        <source>Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?).</source>
        <translation>The path leads through too many links (a loop?).</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>The name or the path is too long.</translation>
    </message>
</context>
<context>
    <name>quaystead::GameValuesSource</name>
    <message>
        <source>Spielwerte werden gelesen: %1 %</source>
        <translation>Reading the game values: %1 %</translation>
    </message>
    <message>
        <source>Spielwerte: %1 gelesen, gilt nach dem Speichern</source>
        <translation>Game values: %1 read, used after saving</translation>
    </message>
    <message>
        <source>Spielwerte: installiertes Spiel (%1)</source>
        <translation>Game values: installed game (%1)</translation>
    </message>
    <message>
        <source>Spielwerte: mitgeliefert</source>
        <translation>Game values: shipped with Quaystead</translation>
    </message>
    <message>
        <source>Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)</source>
        <translation>In the installed game %1 to %2 depending on the building; compared with the first (GUID %3)</translation>
    </message>
</context>
<context>
    <name>quaystead::InfoForm</name>
    <message>
        <source>Anleitung</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Die Anleitung konnte nicht gelesen werden:
%1</source>
        <translation>The instructions could not be read:
%1</translation>
    </message>
    <message>
        <source>Die Anleitung „%1“ konnte nicht gelesen werden.</source>
        <translation>The instructions “%1” could not be read.</translation>
    </message>
    <message>
        <source>Protokoll für Fehlerberichte: %1</source>
        <translation>Log for problem reports: %1</translation>
    </message>
</context>
<context>
    <name>quaystead::MainForm</name>
    <message>
        <source>Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten Spielstart.</source>
        <translation>The game is running. Changes to the modifications take effect only after the game is started again.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen</source>
        <translation>Reset all settings</translation>
    </message>
    <message>
        <source><byte value="xd"/>Diese Aktion setzt alle Einstellungen auf die <byte value="xd"/>Standardwerte des Spiels zurück.<byte value="xd"/></source>
        <translation><byte value="xd"/>This action resets all settings to the <byte value="xd"/>game&apos;s default values.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Settings not saved</translation>
    </message>
    <message>
        <source><byte value="xd"/>Es wurden gegenüber der letzten Speicherung Änderungen vorgenommen.<byte value="xd"/><byte value="xd"/>Beenden verwirft die gemachten Änderungen und beendet das Programm.<byte value="xd"/></source>
        <translation><byte value="xd"/>Changes have been made since the last save.<byte value="xd"/><byte value="xd"/>Quit discards the changes made and ends the program.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Reset everything</translation>
    </message>
    <message>
        <source>Modifikationen speichern</source>
        <translation>Save modifications</translation>
    </message>
    <message>
        <source>Modifikation erzeugen</source>
        <translation>Create modification</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Prüfung der Modifikation</source>
        <translation>Checking the modification</translation>
    </message>
    <message>
        <source>Diese Änderungen findet das Spiel nicht: %1</source>
        <translation>The game does not find these changes: %1</translation>
    </message>
    <message>
        <source>Trotzdem schreiben</source>
        <translation>Write anyway</translation>
    </message>
    <message>
        <source>Meldungen des Spiels zur Modifikation anzeigen</source>
        <translation>Show the game&apos;s messages about the mod</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: ein geänderter Wert in „%1“.</source>
        <translation>Mod written: one changed value in “%1”.</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: %1 geänderte Werte in „%2“.</source>
        <translation>Mod written: %1 changed values in “%2”.</translation>
    </message>
    <message>
        <source>Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>No changes: the mod was removed. The game uses its own values.</translation>
    </message>
    <message>
        <source>Keine Änderungen: es gibt keine Modifikation zu schreiben. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>No changes: there is no mod to write. The game uses its own values.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in<byte value="xd"/>„%1“.<byte value="xd"/>Das Spiel lädt von zwei Kopien nur die mit der höheren Version und verwendet dann vielleicht deren Werte. Quaystead lässt diese Kopie unverändert; löschen Sie sie selbst, wenn das Spiel die Werte dieses Fensters verwenden soll.</source>
        <translation>An older copy of the mod lies in<byte value="xd"/>“%1”.<byte value="xd"/>Of two copies the game loads only the one with the higher version, and may then use its values. Quaystead leaves this copy as it is; delete it yourself if the game is to use the values of this window.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart, damit das Spiel die Modifikation neu liest.</source>
        <translation>The mod loader&apos;s cache<byte value="xd"/>“%1”<byte value="xd"/>could not be deleted. Delete it before the next start of the game, so that the game reads the mod afresh.</translation>
    </message>
    <message>
        <source>Vom Spiel geladen</source>
        <translation>Loaded by the game</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, 1 Warnung</source>
        <translation>Loaded by the game, 1 warning</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, %1 Warnungen</source>
        <translation>Loaded by the game, %1 warnings</translation>
    </message>
    <message>
        <source>Nicht geladen</source>
        <translation>Not loaded</translation>
    </message>
    <message>
        <source>Das Protokoll des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>nennt diese Modifikation nicht: das Spiel hat sie beim letzten Start nicht geladen.</source>
        <translation>The mod loader&apos;s log<byte value="xd"/>“%1”<byte value="xd"/>does not name this mod: the game did not load it at its last start.</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen</source>
        <translation>… and %1 more lines</translation>
    </message>
    <message>
        <source>Zeilen zu dieser Modifikation aus<byte value="xd"/>„%1“:</source>
        <translation>Lines about this mod from<byte value="xd"/>“%1”:</translation>
    </message>
    <message>
        <source>Meldungen des Spiels</source>
        <translation>Messages of the game</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Koop-Code: %1</source>
        <translation>Co-op code: %1</translation>
    </message>
    <message>
        <source>Nicht geladen: 1 Fehler</source>
        <translation>Not loaded: 1 error</translation>
    </message>
    <message>
        <source>Nicht geladen: %1 Fehler</source>
        <translation>Not loaded: %1 errors</translation>
    </message>
    <message>
        <source>Vom Spieler abgeschaltet</source>
        <translation>Switched off by the player</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Aktuelle Werte speichern …</source>
        <translation>Save current values …</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Importieren …</source>
        <translation>Import …</translation>
    </message>
    <message>
        <source>Spielwerte</source>
        <translation>Game values</translation>
    </message>
    <message>
        <source>für alle Gebäude verwenden</source>
        <translation>use for all buildings</translation>
    </message>
    <message>
        <source>Voreinstellungen lassen sich erst nutzen, wenn alle Werte geladen sind.</source>
        <translation>Presets can only be used once all values are loaded.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ändert keinen Wert.</source>
        <translation>The preset “%1” changes no value.</translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Apply preset</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>Name der Voreinstellung:</source>
        <translation>Name of the preset:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ gibt es schon; sie wird durch die aktuellen Werte ersetzt.</source>
        <translation>The preset “%1” already exists; it will be replaced by the current values.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wird gelöscht.</source>
        <translation>The preset “%1” will be deleted.</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Voreinstellungen (*.quaystead)</source>
        <translation>Presets (*.quaystead)</translation>
    </message>
    <message>
        <source>Voreinstellung importieren</source>
        <translation>Import preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ steht jetzt unter „Voreinstellungen“ bereit.</source>
        <translation>The preset “%1” is now ready under “Presets”.</translation>
    </message>
    <message>
        <source>Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen.</source>
        <translation>Values changed since “Create modification”: the mod still has the previous ones.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Die Modifikation im Spiel bleibt, wie sie geschrieben ist, <byte value="xd"/>bis Sie „Modifikation erzeugen“ wählen.<byte value="xd"/></source>
        <translation><byte value="xd"/>The mod in the game stays as it was written <byte value="xd"/>until you choose “Create modification”.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>quaystead::MessageForm</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quaystead::PresetPreviewForm</name>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Apply preset</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ übernehmen</source>
        <translation>Apply preset “%1”</translation>
    </message>
    <message>
        <source>Diese Werte übernehmen? Sie gelten als Änderungen, bis sie gespeichert werden oder die Modifikation erzeugt wird.</source>
        <translation>Apply these values? They count as changes until they are saved or the mod is created.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Die Zeile hat kein Attribut an Position %1.</source>
        <translation>The row has no attribute at position %1.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ hat kein Attribut an Position %2.</source>
        <translation>The row with Type “%1” has no attribute at position %2.</translation>
    </message>
    <message>
        <source>Die Zeile in der Datei „%1“ hat kein Attribut an Position %2.</source>
        <translation>The row in the file “%1” has no attribute at position %2.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ in der Datei „%2“ hat kein Attribut an Position %3.</source>
        <translation>The row with Type “%1” in the file “%2” has no attribute at position %3.</translation>
    </message>
    <message>
        <source>Es wurde keine Zeile des Dokuments angegeben.</source>
        <translation>No row of the document was given.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden.</source>
        <translation>The file “%1” was not found.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein gültiges XML-Dokument (Zeile %2, Spalte %3).</source>
        <translation>The file “%1” is not a valid XML document (line %2, column %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält kein Element „Buildings“.</source>
        <translation>The file “%1” has no element “Buildings”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>The file “%1” could not be saved: %2</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Type „%2“.</source>
        <translation>The row with Type “%2” is missing from the file “%1”.</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Pos „%2“.</source>
        <translation>The row with Pos “%2” is missing from the file “%1”.</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile Nr. %2 mit Type „%3“.</source>
        <translation>Row no. %2 with Type “%3” is missing from the file “%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger boolescher Wert</source>
        <translation>&apos;%1&apos; is not a valid true/false value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
</context>
<context>
    <name>template</name>
    <message>
        <source>Das Archiv „%1“ kann nicht geöffnet werden: %2</source>
        <translation>The archive “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ kann nicht gelesen werden: %2</source>
        <translation>The archive “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ enthält den Eintrag „%2“, der außerhalb des Programmordners landen würde; es wird nichts entpackt.</source>
        <translation>The archive “%1” holds the entry “%2”, which would land outside the program folder; nothing is unpacked.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ des Archivs „%2“ ist zu groß; es wird nichts entpackt.</source>
        <translation>The entry “%1” of the archive “%2” is too large; nothing is unpacked.</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ ist beschädigt.</source>
        <translation>The archive “%1” is damaged.</translation>
    </message>
    <message>
        <source>Es ist kein Zip-Archiv.</source>
        <translation>It is not a zip archive.</translation>
    </message>
    <message>
        <source>Es ist beschädigt.</source>
        <translation>It is damaged.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>There is not enough memory.</translation>
    </message>
</context>
</TS>
