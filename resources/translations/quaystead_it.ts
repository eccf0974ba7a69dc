<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt jeden Wert mit Namen, aktuellem Wert, Spielwert, Bereich und ob er abweicht.</source>
        <translation>Mostra ogni valore con nome, valore attuale, valore del gioco, intervallo e se differisce.</translation>
    </message>
    <message>
        <source>Setzt Werte und speichert sie.</source>
        <translation>Imposta valori e li salva.</translation>
    </message>
    <message>
        <source>Setzt Werte auf die des Spiels zurück und speichert sie.</source>
        <translation>Riporta valori a quelli del gioco e li salva.</translation>
    </message>
    <message>
        <source>Speichert und erzeugt die Modifikation, wie „Modifikation erzeugen“ im Fenster.</source>
        <translation>Salva e crea la mod, come «Crea la mod» nella finestra.</translation>
    </message>
    <message>
        <source>Prüft Dokumente, Vorlagenordner, Spielordner, die Änderungen gegen das installierte Spiel und das Urteil des Mod-Loaders; eine Zeile je Befund.</source>
        <translation>Controlla i documenti, la cartella modello, la cartella del gioco, le modifiche rispetto al gioco installato e il verdetto del caricatore di mod; una riga per risultato.</translation>
    </message>
    <message>
        <source>Sprache der Ausgabe: %1.</source>
        <translation>Lingua dell’output: %1.</translation>
    </message>
    <message>
        <source>Quaystead ohne Fenster. Ohne Befehl öffnet sich das Fenster; „demo“ öffnet es auf einem Beispielspielordner.

Befehle:</source>
        <translation>Quaystead senza finestra. Senza comando si apre la finestra; «demo» la apre su una cartella di gioco di esempio.

Comandi:</translation>
    </message>
    <message>
        <source>
Exit-Status: 0 Erfolg, 1 ein Fehler, den die Ausgabe erklärt, 2 falscher Aufruf.</source>
        <translation>
Codice di uscita: 0 successo, 1 un errore spiegato dall’output, 2 uso errato.</translation>
    </message>
    <message>
        <source>„quaystead --help“ zeigt alle Befehle.</source>
        <translation>«quaystead --help» mostra tutti i comandi.</translation>
    </message>
    <message>
        <source>Der Befehl, siehe oben.</source>
        <translation>Il comando, vedi sopra.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind: %2.</source>
        <translation>La lingua «%1» non esiste; possibili: %2.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl.</source>
        <translation>Manca il comando.</translation>
    </message>
    <message>
        <source>Einen Befehl „%1“ gibt es nicht.</source>
        <translation>Il comando «%1» non esiste.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ kennt die Option --%2 nicht.</source>
        <translation>Il comando «%1» non ha l’opzione --%2.</translation>
    </message>
    <message>
        <source>Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts geschrieben. Bitte das Fenster schließen und den Befehl wiederholen.</source>
        <translation>Quaystead è in esecuzione (la finestra o un altro comando); non è stato scritto nulla. Chiudere la finestra e ripetere il comando.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in „%1“; das Spiel lädt von zwei Kopien nur die mit der höheren Version. Quaystead lässt sie unverändert.</source>
        <translation>Una copia più vecchia della mod si trova in «%1»; di due copie il gioco carica solo quella con la versione più alta. Quaystead la lascia invariata.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders „%1“ konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart.</source>
        <translation>La cache del caricatore di mod «%1» non è stata eliminata. Eliminarla prima del prossimo avvio del gioco.</translation>
    </message>
    <message>
        <source>unbekannt (das Protokoll des Mod-Loaders nennt die Modifikation nicht)</source>
        <translation>sconosciuto (il registro del caricatore di mod non nomina la mod)</translation>
    </message>
    <message>
        <source>aus dem Eintrag des Programms</source>
        <translation>dalla voce del programma</translation>
    </message>
    <message>
        <source>aus dem Registrierungsschlüssel des Spiels</source>
        <translation>dalla chiave di registro del gioco</translation>
    </message>
    <message>
        <source>aus dem Schlüssel von Ubisoft Connect</source>
        <translation>dalla chiave di Ubisoft Connect</translation>
    </message>
    <message>
        <source>aus den Verzeichnissen der Spieleplattformen</source>
        <translation>dalle cartelle delle piattaforme di gioco</translation>
    </message>
    <message>
        <source>vom Spieler gewählt</source>
        <translation>scelta dal giocatore</translation>
    </message>
    <message>
        <source>ok:     </source>
        <translation>ok:     </translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERRORE: </translation>
    </message>
    <message>
        <source>„%1“ nimmt keine Argumente.</source>
        <translation>«%1» non accetta argomenti.</translation>
    </message>
    <message>
        <source>create-mod: auch Änderungen schreiben, die das installierte Spiel nicht findet.</source>
        <translation>create-mod: scrivere anche le modifiche che il gioco installato non troverebbe.</translation>
    </message>
    <message>
        <source>Die Werte sind gespeichert, die Modifikation wurde nicht geschrieben; --write-anyway schreibt sie trotzdem.</source>
        <translation>I valori sono salvati, la mod non è stata scritta; --write-anyway la scrive comunque.</translation>
    </message>
    <message>
        <source>Vorlagenordner „%1“</source>
        <translation>Cartella modello «%1»</translation>
    </message>
    <message>
        <source>%1: geladen</source>
        <translation>%1: caricato</translation>
    </message>
    <message>
        <source>Der Vorlagenordner „%1“ fehlt; der nächste Start oder Befehl, der schreibt, entpackt ihn.</source>
        <translation>La cartella modello «%1» manca; il prossimo avvio o il prossimo comando che scrive la estrae.</translation>
    </message>
    <message>
        <source>Spielordner „%1“</source>
        <translation>Cartella del gioco «%1»</translation>
    </message>
    <message>
        <source>Diese Änderung findet das Spiel nicht: %1</source>
        <translation>Il gioco non troverebbe questa modifica: %1</translation>
    </message>
    <message>
        <source>Jede Änderung findet ihr Ziel im Spiel</source>
        <translation>Ogni modifica trova il suo obiettivo nel gioco</translation>
    </message>
    <message>
        <source>Urteil des Mod-Loaders: </source>
        <translation>Verdetto del caricatore di mod: </translation>
    </message>
    <message>
        <source>Spielordner: %1 (%2)</source>
        <translation>Cartella del gioco: %1 (%2)</translation>
    </message>
    <message>
        <source>Mods-Ordner: %1</source>
        <translation>Cartella delle mod: %1</translation>
    </message>
    <message>
        <source>Modifikation: vorhanden, „%1“</source>
        <translation>Mod: presente, «%1»</translation>
    </message>
    <message>
        <source>Modifikation: keine</source>
        <translation>Mod: nessuna</translation>
    </message>
    <message>
        <source>Spiel: läuft</source>
        <translation>Gioco: in esecuzione</translation>
    </message>
    <message>
        <source>Spiel: läuft nicht</source>
        <translation>Gioco: non in esecuzione</translation>
    </message>
    <message>
        <source>Kein Wert hat sich geändert; gespeichert.</source>
        <translation>Nessun valore è cambiato; salvato.</translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <translation>Salvato.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Spielwert</source>
        <translation>Valore del gioco</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Abweichend</source>
        <translation>Differisce</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>Es wurde nichts geschrieben.</source>
        <translation>Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>values: als JSON, für Skripte.</source>
        <translation>values: in JSON, per gli script.</translation>
    </message>
    <message>
        <source>reset: jeden Wert zurücksetzen.</source>
        <translation>reset: riportare ogni valore.</translation>
    </message>
    <message>
        <source>„set“ braucht mindestens ein NAME=WERT.</source>
        <translation>«set» richiede almeno un NOME=VALORE.</translation>
    </message>
    <message>
        <source>„%1“ hat nicht die Form NAME=WERT.</source>
        <translation>«%1» non ha la forma NOME=VALORE.</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all, nicht beides.</source>
        <translation>«reset» richiede nomi o --all, non entrambi.</translation>
    </message>
    <message>
        <source>Voreinstellungen: auflisten, die aktuellen Werte speichern, übernehmen und speichern (mit --dry-run nur zeigen), exportieren, importieren, löschen.</source>
        <translation>Preset: elencarli, salvare i valori attuali, applicarne uno e salvare (con --dry-run solo mostrare), esportare, importare, eliminare.</translation>
    </message>
    <message>
        <source>Probelauf: es wurde nichts geschrieben.</source>
        <translation>Prova: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>preset apply: nur zeigen, was sich ändern würde.</source>
        <translation>preset apply: mostra solo cosa cambierebbe.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ gespeichert.</source>
        <translation>Preset «%1» salvato.</translation>
    </message>
    <message>
        <source>„preset“ braucht list, save NAME, apply NAME|DATEI, export NAME DATEI, import DATEI oder delete NAME.</source>
        <translation>«preset» richiede list, save NOME, apply NOME|FILE, export NOME FILE, import FILE o delete NOME.</translation>
    </message>
    <message>
        <source>Zeigt Spielordner, Modifikation, ob das Spiel läuft, und das Protokoll.</source>
        <translation>Mostra la cartella del gioco, la mod, se il gioco è in esecuzione e il registro.</translation>
    </message>
    <message>
        <source>Legt für den angemeldeten Benutzer den Menüeintrag und das Symbol an, die dieses Programm starten (für das portable Linux-Programm).</source>
        <translation>Crea per l’utente connesso la voce di menu e l’icona che avviano questo programma (per il programma Linux portatile).</translation>
    </message>
    <message>
        <source>Entfernt den Menüeintrag und das Symbol wieder.</source>
        <translation>Rimuove di nuovo la voce di menu e l’icona.</translation>
    </message>
    <message>
        <source>Protokoll: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Geschrieben: %1</source>
        <translation>Scritto: %1</translation>
    </message>
    <message>
        <source>Es gibt keinen Menüeintrag von Quaystead.</source>
        <translation>Non esiste una voce di menu di Quaystead.</translation>
    </message>
    <message>
        <source>Entfernt: %1</source>
        <translation>Rimosso: %1</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all.</source>
        <translation>«reset» richiede nomi o --all.</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt). Ohne Fenster: „quaystead --help“ zeigt alle Befehle.</source>
        <translation>La finestra richiede una sessione grafica (né DISPLAY né WAYLAND_DISPLAY è impostato). Senza finestra: «quaystead --help» mostra tutti i comandi.</translation>
    </message>
    <message>
        <source>Der Wert %1 ist zweimal angegeben.</source>
        <translation>Il valore %1 è indicato due volte.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ durch die aktuellen Werte ersetzt.</source>
        <translation>Preset «%1» sostituito con i valori attuali.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht ein Argument.</source>
        <translation>«preset %1» richiede un argomento.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht %2 Argumente.</source>
        <translation>«preset %1» richiede %2 argomenti.</translation>
    </message>
    <message>
        <source>Ersetzt: %1</source>
        <translation>Sostituito: %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>NAME=WERT...</source>
        <translation>NOME=VALORE...</translation>
    </message>
    <message>
        <source>NAME...|--all</source>
        <translation>NOME...|--all</translation>
    </message>
    <message>
        <source>list|save NAME|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|delete NAME</source>
        <translation>list|save NOME|apply NOME|FILE [--dry-run]|export NOME FILE|import FILE|delete NOME</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>COMANDO</translation>
    </message>
    <message>
        <source>Eine Option „%1“ gibt es nicht.</source>
        <translation>L’opzione «%1» non esiste.</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Der Ordner für die Demo kann nicht angelegt werden: %1</source>
        <translation>Impossibile creare la cartella della demo: %1</translation>
    </message>
    <message>
        <source>Quaystead – Demo auf einem Beispielspielordner (Ihr Spiel bleibt unberührt)</source>
        <translation>Quaystead – demo su una cartella di gioco di esempio (il tuo gioco resta intatto)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Die eingebettete Datei „%1“ fehlt im Programm.</source>
        <translation>Nel programma manca il file incorporato «%1».</translation>
    </message>
    <message>
        <source>Der Pfad „%1“ kann in keinem Menüeintrag stehen.</source>
        <translation>Il percorso «%1» non può comparire in una voce di menu.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>Il file «%1» non può essere eliminato.</translation>
    </message>
    <message>
        <source>Einen Menüeintrag für den Benutzer legt nur das Linux-Programm an.</source>
        <translation>Solo il programma Linux crea una voce di menu per l’utente.</translation>
    </message>
</context>
<context>
    <name>GoodsControlPanel</name>
    <message>
        <source>Lagerkapazität Kontore</source>
        <translation>Capacità degli empori</translation>
    </message>
    <message>
        <source>Laderampen</source>
        <translation>Rampe di carico</translation>
    </message>
    <message>
        <source>Pierladegeschwindigkeit  </source>
        <translation>Velocità di carico dei moli</translation>
    </message>
    <message>
        <source>Lagerkapazität Warendepots</source>
        <translation>Capacità dei magazzini</translation>
    </message>
    <message>
        <source>Lagerkapazität Öldepots</source>
        <translation>Capacità dei depositi di petrolio</translation>
    </message>
    <message>
        <source>Lagerkapazität Ölhäfen</source>
        <translation>Capacità dei porti petroliferi</translation>
    </message>
    <message>
        <source>Hafenbaubereich</source>
        <translation>Area edificabile del porto</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logistica delle merci</translation>
    </message>
</context>
<context>
    <name>ItemBuildingPanel</name>
    <message>
        <source>Handelskammer</source>
        <translation>Sindacato</translation>
    </message>
    <message>
        <source>Rathaus</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Hafenmeisterei</source>
        <translation>Capitaneria</translation>
    </message>
    <message>
        <source>Quartier</source>
        <translation>Rifugio</translation>
    </message>
    <message>
        <source>RathausItems</source>
        <translation>Oggetti municipio</translation>
    </message>
    <message>
        <source>Itemgebäude</source>
        <translation>Edifici con oggetti</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Inselweit</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>verwendbare Items</source>
        <translation>oggetti utilizzabili</translation>
    </message>
</context>
<context>
    <name>ProgramServices</name>
    <message>
        <source>Das Vorlagenarchiv fehlt im Programm.</source>
        <translation>Nel programma manca l’archivio del modello.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>Il file «%1» non può essere eliminato.</translation>
    </message>
    <message>
        <source>Programmabbruch</source>
        <translation>Interruzione del programma</translation>
    </message>
    <message>
        <source>Das Programm &lt;Quaystead&gt; läuft bereits!</source>
        <translation>Il programma &lt;Quaystead&gt; è già in esecuzione!</translation>
    </message>
    <message>
        <source>Die Anzeigeschriftart wurde geändert.</source>
        <translation>Il carattere di visualizzazione è stato sostituito.</translation>
    </message>
    <message>
        <source>Im Programmordner steht ein Ordner „%1“, der nicht gelöscht werden kann; er verhindert das Entpacken der Vorlage. Bitte den Ordner löschen oder umbenennen.</source>
        <translation>Nella cartella del programma c’è una cartella «%1» che non può essere eliminata e che impedisce di estrarre il modello. Elimina o rinomina quella cartella.</translation>
    </message>
    <message>
        <source>Das Vorlagenarchiv enthält keinen Ordner XMLG.</source>
        <translation>L’archivio del modello non contiene la cartella XMLG.</translation>
    </message>
    <message>
        <source>Quaystead darf in seinem Ordner „%1“ nicht schreiben. Seine Dateien (der Ordner XMLG mit den Einstellungen) liegen deshalb in „%2“.</source>
        <translation>Quaystead non può scrivere nella sua cartella «%1». I suoi file (la cartella XMLG con le impostazioni) si trovano quindi in «%2».</translation>
    </message>
</context>
<context>
    <name>PublicServicePanel</name>
    <message>
        <source>Marktplatz AW</source>
        <translation>Mercato VM</translation>
    </message>
    <message>
        <source>Marktplatz NW</source>
        <translation>Mercato NM</translation>
    </message>
    <message>
        <source>Bazaar Afrika</source>
        <translation>Bazar Africa</translation>
    </message>
    <message>
        <source>Wirtshaus</source>
        <translation>Osteria</translation>
    </message>
    <message>
        <source>Kirche</source>
        <translation>Chiesa</translation>
    </message>
    <message>
        <source>Schule</source>
        <translation>Scuola</translation>
    </message>
    <message>
        <source>Varieté</source>
        <translation>Teatro di varietà</translation>
    </message>
    <message>
        <source>Universität</source>
        <translation>Università</translation>
    </message>
    <message>
        <source>Clubhaus</source>
        <translation>Club privato</translation>
    </message>
    <message>
        <source>Bankhaus</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Funkturm</source>
        <translation>Torre radio</translation>
    </message>
    <message>
        <source>Palast</source>
        <translation>Palazzo</translation>
    </message>
    <message>
        <source>Kaufhaus</source>
        <translation>Grande magazzino</translation>
    </message>
    <message>
        <source>Drogerie</source>
        <translation>Drogheria</translation>
    </message>
    <message>
        <source>Einrichtungshaus</source>
        <translation>Negozio di mobili</translation>
    </message>
    <message>
        <source>Kapelle</source>
        <translation>Cappella</translation>
    </message>
    <message>
        <source>Boxkampfarena</source>
        <translation>Arena di pugilato</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Palco della banda</translation>
    </message>
    <message>
        <source>Kloster</source>
        <translation>Monastero</translation>
    </message>
    <message>
        <source>Kantine</source>
        <translation>Mensa</translation>
    </message>
    <message>
        <source>Samba Schule</source>
        <translation>Scuola di samba</translation>
    </message>
    <message>
        <source>Strand</source>
        <translation>Spiaggia</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Kraftwerke</source>
        <translation>Centrali elettriche</translation>
    </message>
    <message>
        <source>Heizofen</source>
        <translation>Stufa</translation>
    </message>
    <message>
        <source>Poststelle</source>
        <translation>Ufficio postale</translation>
    </message>
    <message>
        <source>Postamt</source>
        <translation>Posta centrale</translation>
    </message>
    <message>
        <source>Briefkasten</source>
        <translation>Cassetta postale</translation>
    </message>
    <message>
        <source>Raffinerie AW</source>
        <translation>Raffineria VM</translation>
    </message>
    <message>
        <source>Raffinerie NW</source>
        <translation>Raffineria NM</translation>
    </message>
    <message>
        <source>Speicherstadt</source>
        <translation>Darsena</translation>
    </message>
    <message>
        <source>Wasserpumpe</source>
        <translation>Pompa idraulica</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Aree d’influenza degli edifici</translation>
    </message>
    <message>
        <source>für alle Gebäude auf </source>
        <translation>tutti gli edifici a </translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Die Datei „%1“ ist nicht in gültigem UTF-8 geschrieben (Zeile %2, Spalte %3).</source>
        <translation>Il file «%1» non è scritto in UTF-8 valido (riga %2, colonna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile %2, Spalte %3).</source>
        <translation>Il file «%1» contiene un carattere non ammesso in XML (riga %2, colonna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist tiefer verschachtelt, als ein solches Dokument sein kann (Zeile %2, Spalte %3).</source>
        <translation>Il file «%1» è annidato più in profondità di quanto possa esserlo un documento simile (riga %2, colonna %3).</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht dafür nicht aus. Bitte schließen Sie andere Programme und versuchen Sie es noch einmal.</source>
        <translation>La memoria non è sufficiente. Chiudere altri programmi e riprovare.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Itemgebäude</source>
        <translation>Edifici con oggetti</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Aree d’influenza degli edifici</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logistica delle merci</translation>
    </message>
    <message>
        <source>Der Start wurde vor dem Laden abgebrochen.</source>
        <translation>L’avvio si è interrotto prima del caricamento dei valori.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Dokument: „%1“</source>
        <translation>Documento difettoso: «%1»</translation>
    </message>
    <message>
        <source>Nicht geladen: %1.</source>
        <translation>Non caricato: %1.</translation>
    </message>
    <message>
        <source>Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Queste sezioni restano bloccate; non viene salvato nulla e non viene creata alcuna mod.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation>Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Non è stato salvato nulla e non è stata creata alcuna mod.</translation>
    </message>
    <message>
        <source>Die Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich laden; es wurde nichts gespeichert.</source>
        <translation>Il modello è stato estratto di nuovo, ma non tutti i valori sono stati caricati; non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.</source>
        <translation>«Ripristina tutto» riporta i valori del gioco.</translation>
    </message>
    <message>
        <source>Der Mods-Ordner des Spiels ist nicht bekannt, weil der Start abgebrochen wurde; es wurde keine Modifikation erzeugt. Bitte das Programm neu starten.</source>
        <translation>La cartella delle mod del gioco non è nota perché l’avvio si è interrotto; non è stata creata alcuna mod. Riavvia il programma.</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 wurde nicht gefunden: weder der Eintrag des Programms noch die Schlüssel des Spiels oder die Verzeichnisse der Spieleplattformen nennen seinen Ordner. Bitte das Programm einmal mit Fenster starten und den Ordner wählen oder GameLocation im Eintrag setzen.</source>
        <translation>Anno 1800 non è stato trovato: né la voce del programma né le chiavi del gioco né le cartelle delle piattaforme di gioco indicano la sua cartella. Avvia una volta il programma con la finestra e scegli la cartella, oppure imposta GameLocation nella voce.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht zurückgesetzt.</source>
        <translation>Le impostazioni non sono state ripristinate.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden.</source>
        <translation>Impossibile eliminare la cartella «%1».</translation>
    </message>
    <message>
        <source>Alles bereits Gelöschte wurde wiederhergestellt; der Ordner ist wie vorher. %1</source>
        <translation>Tutto ciò che era già stato eliminato è stato ripristinato; la cartella è com’era. %1</translation>
    </message>
    <message>
        <source>Die Vorlage konnte nicht entpackt werden.</source>
        <translation>Impossibile estrarre il modello.</translation>
    </message>
    <message>
        <source>Der bisherige Vorlagenordner wurde wiederhergestellt. %1</source>
        <translation>La cartella del modello precedente è stata ripristinata. %1</translation>
    </message>
    <message>
        <source>Eine Voreinstellung „%1“ gibt es nicht.</source>
        <translation>Non esiste un preset «%1».</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: 1 bis %2 Zeichen, ohne &lt; &gt; : &quot; / \ | ? * und Steuerzeichen, ohne Punkt oder Leerzeichen am Anfang oder Ende.</source>
        <translation>«%1» non può essere il nome di un preset: da 1 a %2 caratteri, senza &lt; &gt; : &quot; / \ | ? * e caratteri di controllo, senza punto o spazio all&apos;inizio o alla fine.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch gelöscht werden.</source>
        <translation>Il preset «%1» è integrato e non può essere né sovrascritto né eliminato.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: Windows hält ihn für ein Gerät frei (wie CON, PRN, AUX, NUL, COM1 und LPT1).</source>
        <translation>«%1» non può essere il nome di un preset: Windows lo riserva a un dispositivo (come CON, PRN, AUX, NUL, COM1 e LPT1).</translation>
    </message>
</context>
<context>
    <name>environment</name>
    <message>
        <source>Programmstartfehler</source>
        <translation>Errore di avvio</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 kann nicht gefunden werden<byte value="xd"/>Wählen Sie aus der Liste das Hauptverzeichnis des Spiels Anno 1800 aus.<byte value="xd"/></source>
        <translation>Impossibile trovare il gioco Anno 1800<byte value="xd"/>Scegli dall’elenco la cartella principale del gioco Anno 1800.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.<byte value="xd"/><byte value="xd"/>Starten Sie das Programm erneut und wählen Sie<byte value="xd"/>einen anderen Pfad aus</source>
        <translation>La cartella indicata non è la cartella del gioco.<byte value="xd"/><byte value="xd"/>Avvia di nuovo il programma e scegli<byte value="xd"/>un altro percorso</translation>
    </message>
    <message>
        <source>Der Mod-Ordner „%1“ kann nicht angelegt werden: Der Pfad ist ungültig, oder sein Laufwerk ist nicht vorhanden.</source>
        <translation>Impossibile creare la cartella delle mod «%1»: il percorso non è valido oppure la sua unità non esiste.</translation>
    </message>
</context>
<context>
    <name>gamedata</name>
    <message>
        <source>Die Spielarchive enthalten keine Asset-Daten (assets.xml).</source>
        <translation>Gli archivi del gioco non contengono dati degli asset (assets.xml).</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ ist beschädigt: %2.</source>
        <translation>L’archivio del gioco «%1» è danneggiato: %2.</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht vollständig lesen.</source>
        <translation>Impossibile leggere per intero l’archivio del gioco «%1».</translation>
    </message>
    <message>
        <source>%1 hat widersprüchliche Größen</source>
        <translation>%1 ha dimensioni contraddittorie</translation>
    </message>
    <message>
        <source>Der Speicher reicht zum Entpacken des Spielarchivs nicht.</source>
        <translation>La memoria non basta per estrarre l’archivio del gioco.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entpacken</source>
        <translation>impossibile estrarre %1</translation>
    </message>
    <message>
        <source>%1 ist entpackt größer als angegeben</source>
        <translation>%1 estratto è più grande del dichiarato</translation>
    </message>
    <message>
        <source>%1 endet vorzeitig</source>
        <translation>%1 finisce troppo presto</translation>
    </message>
    <message>
        <source>%1 ist entpackt kleiner als angegeben</source>
        <translation>%1 estratto è più piccolo del dichiarato</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1</source>
        <translation>l’indice del blocco %1</translation>
    </message>
    <message>
        <source>die Datei „%1“</source>
        <translation>il file «%1»</translation>
    </message>
    <message>
        <source>der Dateikopf ist unvollständig</source>
        <translation>l’intestazione del file è incompleta</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“.</source>
        <translation>Il file «%1» non è un archivio del gioco nel formato «Resource File V2.2».</translation>
    </message>
    <message>
        <source>Block %1 liegt außerhalb der Datei</source>
        <translation>il blocco %1 è fuori dal file</translation>
    </message>
    <message>
        <source>die Blockkette läuft im Kreis (Block %1)</source>
        <translation>la catena dei blocchi gira in tondo (blocco %1)</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat eine falsche Größe</source>
        <translation>l’indice del blocco %1 ha una dimensione errata</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 liegt außerhalb der Datei</source>
        <translation>l’indice del blocco %1 è fuori dal file</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat widersprüchliche Größen</source>
        <translation>l’indice del blocco %1 ha dimensioni contraddittorie</translation>
    </message>
    <message>
        <source>die Daten von Block %1 liegen außerhalb der Datei</source>
        <translation>i dati del blocco %1 sono fuori dal file</translation>
    </message>
    <message>
        <source>die Daten von Block %1 haben widersprüchliche Größen</source>
        <translation>i dati del blocco %1 hanno dimensioni contraddittorie</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb ihres Blocks</source>
        <translation>il file «%1» nel blocco %2 esce dal suo blocco</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb der Datei</source>
        <translation>il file «%1» nel blocco %2 è fuori dal file</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 hat widersprüchliche Größen</source>
        <translation>il file «%1» nel blocco %2 ha dimensioni contraddittorie</translation>
    </message>
    <message>
        <source>Die Spielwerte lassen sich nicht in „%1“ speichern. %2</source>
        <translation>Impossibile salvare i valori del gioco in «%1». %2</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht öffnen. %2</source>
        <translation>Impossibile aprire l’archivio del gioco “%1”. %2</translation>
    </message>
    <message>
        <source>Die Spieltexte „%1“ sind beschädigt.</source>
        <translation>I testi del gioco «%1» sono danneggiati.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert.</source>
        <translation>I valori non sono stati caricati completamente; non viene salvato nulla.</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 keine ganze Zahl.</source>
        <translation>«%1» non è un numero intero per %2.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen, nicht %4.</source>
        <translation>%1 deve essere tra %2 e %3, non %4.</translation>
    </message>
    <message>
        <source>%1 ist „yes“ oder „no“, nicht „%2“.</source>
        <translation>%1 è «yes» o «no», non «%2».</translation>
    </message>
    <message>
        <source>„%1“ in %2 ist keines der Itemgebäude %3.</source>
        <translation>«%1» in %2 non è nessuno degli edifici con oggetti %3.</translation>
    </message>
    <message>
        <source>Einen Wert „%1“ gibt es nicht.</source>
        <translation>Non esiste alcun valore «%1».</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wurde nicht übernommen: %2</source>
        <translation>Il preset «%1» non è stato applicato: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Il file supera i %1 byte.</translation>
    </message>
    <message>
        <source>Sie ist kein gültiges XML-Dokument (Zeile %1, Spalte %2).</source>
        <translation>Non è un documento XML valido (riga %1, colonna %2).</translation>
    </message>
    <message>
        <source>Ihr Wurzelelement ist nicht „%1“.</source>
        <translation>Il suo elemento radice non è «%1».</translation>
    </message>
    <message>
        <source>Das Format „%1“ ist keine Formatnummer.</source>
        <translation>Il formato «%1» non è un numero di formato.</translation>
    </message>
    <message>
        <source>Text außerhalb eines Werts.</source>
        <translation>Testo fuori da un valore.</translation>
    </message>
    <message>
        <source>Ein Element „%1“ gehört nicht in eine Voreinstellung.</source>
        <translation>Un elemento «%1» non appartiene a un preset.</translation>
    </message>
    <message>
        <source>Ein Wert ohne Namen.</source>
        <translation>Un valore senza nome.</translation>
    </message>
    <message>
        <source>Der Wert %1 steht zweimal darin.</source>
        <translation>Il valore %1 compare due volte.</translation>
    </message>
    <message>
        <source>Die Voreinstellung stammt von der neueren Version %1 und enthält Werte, die diese Version nicht kennt; sie wurden ausgelassen: %2</source>
        <translation>Il preset proviene dalla versione più recente %1 e contiene valori che questa versione non conosce; sono stati tralasciati: %2</translation>
    </message>
    <message>
        <source>Die Voreinstellung enthält Werte, die Quaystead nicht kennt; sie wurden ausgelassen: %1</source>
        <translation>Il preset contiene valori che Quaystead non conosce; sono stati tralasciati: %1</translation>
    </message>
</context>
<context>
    <name>modgen</name>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>Al posto della cartella «%1» c’è un collegamento. Quaystead non lo segue; rimuovilo.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ konnte nicht gelöscht werden.</source>
        <translation>Impossibile eliminare il collegamento «%1».</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht entfernt werden. %2</source>
        <translation>Impossibile rimuovere la mod «%1». %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelöscht werden.</source>
        <translation>Impossibile eliminare il file «%1».</translation>
    </message>
    <message>
        <source>Der Text ist kein XML-Dokument mit dem Element ModOps.</source>
        <translation>Il testo non è un documento XML con l&apos;elemento ModOps.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ der Modifikation ist beschädigt: %2</source>
        <translation>Il file «%1» della mod è danneggiato: %2</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere la mod «%1»: %2</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere il file «%1»: %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 Bytes.</source>
        <translation>È più grande di %1 byte.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere il file «%1»: %2</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>Al posto della cartella «%1» c’è un collegamento. Quaystead non lo segue; rimuovilo.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei.</source>
        <translation>Impossibile creare la cartella «%1»: al suo posto c’è un file.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht in „%2“ umbenannt werden: %3</source>
        <translation>Impossibile rinominare «%1» in «%2»: %3</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort nichts; bitte entfernen Sie es.</source>
        <translation>Al posto della cartella «%1» c’è qualcosa che non è una cartella. Quaystead lì non sostituisce nulla; rimuovilo.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht mit „%2“ getauscht werden: %3</source>
        <translation>Impossibile scambiare «%1» con «%2»: %3</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden.</source>
        <translation>Impossibile determinare il nome di accesso dell’utente (ID utente %1).</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2.</source>
        <translation>Impossibile determinare il nome di accesso dell’utente (ID utente %1): %2.</translation>
    </message>
    <message>
        <source>Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar.</source>
        <translation>Le impostazioni internazionali di data e ora non sono disponibili.</translation>
    </message>
    <message>
        <source>Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3</source>
        <translation>Impossibile spostare il file di registro illeggibile «%1» in «%2»: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet.</source>
        <translation>La chiave di registro «%1» è aperta in sola lettura.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht geschrieben werden.</source>
        <translation>La chiave di registro «%1» è aperta in sola lettura; il valore «%2» non può essere scritto.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht gelöscht werden.</source>
        <translation>La chiave di registro «%1» è aperta in sola lettura; il valore «%2» non può essere eliminato.</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: Der Ordner „%1“ gehört nicht allein dem Benutzer.</source>
        <translation>Impossibile creare il blocco contro un secondo avvio del programma: la cartella «%1» non appartiene solo all’utente.</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2</source>
        <translation>Impossibile creare il file di blocco «%1» contro un secondo avvio del programma: %2</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Errore %1</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1</source>
        <translation>Impossibile mostrare data e ora secondo le impostazioni internazionali: %1</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden.</source>
        <translation>Impossibile determinare il nome di accesso dell’utente.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1.</source>
        <translation>Impossibile determinare il nome di accesso dell’utente: %1.</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1</source>
        <translation>Impossibile convertire data e ora nell’ora locale: %1</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Impossibile creare la chiave di registro «%1»: %2</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht geschrieben werden: %3</source>
        <translation>Impossibile scrivere il valore «%1» nella chiave di registro «%2»: %3</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht gelöscht werden: %3</source>
        <translation>Impossibile eliminare il valore «%1» nella chiave di registro «%2»: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ benennt keinen Schlüssel.</source>
        <translation>La chiave di registro «%1» non indica alcuna chiave.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht gelöscht werden: %2</source>
        <translation>Impossibile eliminare la chiave di registro «%1»: %2</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1</source>
        <translation>Impossibile creare il blocco contro un secondo avvio del programma: %1</translation>
    </message>
    <message>
        <source>Die Versionsangaben des Programms können nicht gelesen werden: %1</source>
        <translation>Impossibile leggere le informazioni sulla versione del programma: %1</translation>
    </message>
    <message>
        <source>Sie endet vor Byte %1.</source>
        <translation>Termina prima del byte %1.</translation>
    </message>
    <message>
        <source>Der Ordner für lokale Anwendungsdaten ist unbekannt.</source>
        <translation>La cartella dei dati locali delle applicazioni è sconosciuta.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation>File o cartella non trovati.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Non c&apos;è più spazio libero sul disco.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Il disco è protetto da scrittura.</translation>
    </message>
    <message>
        <source>Dort steht ein Ordner.</source>
        <translation>Al suo posto c&apos;è una cartella.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Una parte del percorso non è una cartella.</translation>
    </message>
    <message>
        <source>Dort steht schon eine Datei oder ein Ordner.</source>
        <translation>Lì c&apos;è già un file o una cartella.</translation>
    </message>
    <message>
        <source>Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?).</source>
        <translation>Il percorso passa per troppi collegamenti (un ciclo?).</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Il nome o il percorso è troppo lungo.</translation>
    </message>
</context>
<context>
    <name>quaystead::GameValuesSource</name>
    <message>
        <source>Spielwerte werden gelesen: %1 %</source>
        <translation>Lettura dei valori del gioco: %1 %</translation>
    </message>
    <message>
        <source>Spielwerte: %1 gelesen, gilt nach dem Speichern</source>
        <translation>Valori del gioco: %1 letto, validi dopo il salvataggio</translation>
    </message>
    <message>
        <source>Spielwerte: installiertes Spiel (%1)</source>
        <translation>Valori del gioco: gioco installato (%1)</translation>
    </message>
    <message>
        <source>Spielwerte: mitgeliefert</source>
        <translation>Valori del gioco: inclusi in Quaystead</translation>
    </message>
    <message>
        <source>Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)</source>
        <translation>Nel gioco installato da %1 a %2 secondo l’edificio; il confronto è con il primo (GUID %3)</translation>
    </message>
</context>
<context>
    <name>quaystead::InfoForm</name>
    <message>
        <source>Anleitung</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Die Anleitung konnte nicht gelesen werden:
%1</source>
        <translation>Impossibile leggere le istruzioni:
%1</translation>
    </message>
    <message>
        <source>Die Anleitung „%1“ konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere le istruzioni «%1».</translation>
    </message>
    <message>
        <source>Protokoll für Fehlerberichte: %1</source>
        <translation>Registro per le segnalazioni di errori: %1</translation>
    </message>
</context>
<context>
    <name>quaystead::MainForm</name>
    <message>
        <source>Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten Spielstart.</source>
        <translation>Il gioco è in esecuzione. Le modifiche alle mod avranno effetto solo dopo un nuovo avvio del gioco.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen</source>
        <translation>Ripristina tutte le impostazioni</translation>
    </message>
    <message>
        <source><byte value="xd"/>Diese Aktion setzt alle Einstellungen auf die <byte value="xd"/>Standardwerte des Spiels zurück.<byte value="xd"/></source>
        <translation><byte value="xd"/>Questa azione riporta tutte le impostazioni ai <byte value="xd"/>valori predefiniti del gioco.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message>
        <source><byte value="xd"/>Es wurden gegenüber der letzten Speicherung Änderungen vorgenommen.<byte value="xd"/><byte value="xd"/>Beenden verwirft die gemachten Änderungen und beendet das Programm.<byte value="xd"/></source>
        <translation><byte value="xd"/>Ci sono modifiche non ancora salvate.<byte value="xd"/><byte value="xd"/>Esci scarta le modifiche fatte e chiude il programma.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Modifikationen speichern</source>
        <translation>Salva le modifiche</translation>
    </message>
    <message>
        <source>Modifikation erzeugen</source>
        <translation>Crea la mod</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Prüfung der Modifikation</source>
        <translation>Verifica della mod</translation>
    </message>
    <message>
        <source>Diese Änderungen findet das Spiel nicht: %1</source>
        <translation>Il gioco non trova queste modifiche: %1</translation>
    </message>
    <message>
        <source>Trotzdem schreiben</source>
        <translation>Scrivi comunque</translation>
    </message>
    <message>
        <source>Meldungen des Spiels zur Modifikation anzeigen</source>
        <translation>Mostra i messaggi del gioco sulla mod</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: ein geänderter Wert in „%1“.</source>
        <translation>Mod scritta: un valore modificato in «%1».</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: %1 geänderte Werte in „%2“.</source>
        <translation>Mod scritta: %1 valori modificati in «%2».</translation>
    </message>
    <message>
        <source>Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Nessuna modifica: la mod è stata rimossa. Il gioco usa i suoi valori.</translation>
    </message>
    <message>
        <source>Keine Änderungen: es gibt keine Modifikation zu schreiben. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Nessuna modifica: non c’è alcuna mod da scrivere. Il gioco usa i suoi valori.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in<byte value="xd"/>„%1“.<byte value="xd"/>Das Spiel lädt von zwei Kopien nur die mit der höheren Version und verwendet dann vielleicht deren Werte. Quaystead lässt diese Kopie unverändert; löschen Sie sie selbst, wenn das Spiel die Werte dieses Fensters verwenden soll.</source>
        <translation>Una copia più vecchia della mod si trova in<byte value="xd"/>«%1».<byte value="xd"/>Di due copie il gioco carica solo quella con la versione più alta, e potrebbe quindi usarne i valori. Quaystead lascia questa copia com’è; eliminala tu se vuoi che il gioco usi i valori di questa finestra.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart, damit das Spiel die Modifikation neu liest.</source>
        <translation>Impossibile eliminare la cache del caricatore di mod<byte value="xd"/>«%1».<byte value="xd"/>Eliminala prima del prossimo avvio del gioco, così che il gioco rilegga la mod.</translation>
    </message>
    <message>
        <source>Vom Spiel geladen</source>
        <translation>Caricata dal gioco</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, 1 Warnung</source>
        <translation>Caricata dal gioco, 1 avviso</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, %1 Warnungen</source>
        <translation>Caricata dal gioco, %1 avvisi</translation>
    </message>
    <message>
        <source>Nicht geladen</source>
        <translation>Non caricata</translation>
    </message>
    <message>
        <source>Das Protokoll des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>nennt diese Modifikation nicht: das Spiel hat sie beim letzten Start nicht geladen.</source>
        <translation>Il registro del caricatore di mod<byte value="xd"/>«%1»<byte value="xd"/>non nomina questa mod: il gioco non l’ha caricata al suo ultimo avvio.</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen</source>
        <translation>… e altre %1 righe</translation>
    </message>
    <message>
        <source>Zeilen zu dieser Modifikation aus<byte value="xd"/>„%1“:</source>
        <translation>Righe su questa mod da<byte value="xd"/>«%1»:</translation>
    </message>
    <message>
        <source>Meldungen des Spiels</source>
        <translation>Messaggi del gioco</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Koop-Code: %1</source>
        <translation>Codice co-op: %1</translation>
    </message>
    <message>
        <source>Nicht geladen: 1 Fehler</source>
        <translation>Non caricata: 1 errore</translation>
    </message>
    <message>
        <source>Nicht geladen: %1 Fehler</source>
        <translation>Non caricata: %1 errori</translation>
    </message>
    <message>
        <source>Vom Spieler abgeschaltet</source>
        <translation>Disattivata dal giocatore</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Aktuelle Werte speichern …</source>
        <translation>Salva i valori attuali …</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Importieren …</source>
        <translation>Importa …</translation>
    </message>
    <message>
        <source>Spielwerte</source>
        <translation>Valori del gioco</translation>
    </message>
    <message>
        <source>für alle Gebäude verwenden</source>
        <translation>usa per tutti gli edifici</translation>
    </message>
    <message>
        <source>Voreinstellungen lassen sich erst nutzen, wenn alle Werte geladen sind.</source>
        <translation>I preset si possono usare solo quando tutti i valori sono caricati.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ändert keinen Wert.</source>
        <translation>Il preset «%1» non cambia alcun valore.</translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Applica preset</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Salva preset</translation>
    </message>
    <message>
        <source>Name der Voreinstellung:</source>
        <translation>Nome del preset:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ gibt es schon; sie wird durch die aktuellen Werte ersetzt.</source>
        <translation>Il preset «%1» esiste già; sarà sostituito dai valori attuali.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Elimina preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wird gelöscht.</source>
        <translation>Il preset «%1» sarà eliminato.</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>Voreinstellungen (*.quaystead)</source>
        <translation>Preset (*.quaystead)</translation>
    </message>
    <message>
        <source>Voreinstellung importieren</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ steht jetzt unter „Voreinstellungen“ bereit.</source>
        <translation>Il preset «%1» è ora disponibile in «Preset».</translation>
    </message>
    <message>
        <source>Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen.</source>
        <translation>Valori cambiati dopo «Crea la mod»: la mod ha ancora quelli precedenti.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Die Modifikation im Spiel bleibt, wie sie geschrieben ist, <byte value="xd"/>bis Sie „Modifikation erzeugen“ wählen.<byte value="xd"/></source>
        <translation><byte value="xd"/>La mod nel gioco resta com&apos;è stata scritta <byte value="xd"/>finché non scegli «Crea la mod».<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>quaystead::MessageForm</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>quaystead::PresetPreviewForm</name>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Applica preset</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ übernehmen</source>
        <translation>Applica il preset «%1»</translation>
    </message>
    <message>
        <source>Diese Werte übernehmen? Sie gelten als Änderungen, bis sie gespeichert werden oder die Modifikation erzeugt wird.</source>
        <translation>Applicare questi valori? Contano come modifiche finché non vengono salvati o la mod non viene creata.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Die Zeile hat kein Attribut an Position %1.</source>
        <translation>La riga non ha alcun attributo alla posizione %1.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ hat kein Attribut an Position %2.</source>
        <translation>La riga con Type «%1» non ha alcun attributo alla posizione %2.</translation>
    </message>
    <message>
        <source>Die Zeile in der Datei „%1“ hat kein Attribut an Position %2.</source>
        <translation>La riga nel file «%1» non ha alcun attributo alla posizione %2.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ in der Datei „%2“ hat kein Attribut an Position %3.</source>
        <translation>La riga con Type «%1» nel file «%2» non ha alcun attributo alla posizione %3.</translation>
    </message>
    <message>
        <source>Es wurde keine Zeile des Dokuments angegeben.</source>
        <translation>Non è stata indicata alcuna riga del documento.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden.</source>
        <translation>Il file «%1» non è stato trovato.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein gültiges XML-Dokument (Zeile %2, Spalte %3).</source>
        <translation>Il file «%1» non è un documento XML valido (riga %2, colonna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält kein Element „Buildings“.</source>
        <translation>Il file «%1» non contiene l’elemento «Buildings».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>Impossibile salvare il file «%1»: %2</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Type „%2“.</source>
        <translation>Nel file «%1» manca la riga con Type «%2».</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Pos „%2“.</source>
        <translation>Nel file «%1» manca la riga con Pos «%2».</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile Nr. %2 mit Type „%3“.</source>
        <translation>Nel file «%1» manca la riga n. %2 con Type «%3».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger boolescher Wert</source>
        <translation>«%1» non è un valore booleano valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>template</name>
    <message>
        <source>Das Archiv „%1“ kann nicht geöffnet werden: %2</source>
        <translation>Impossibile aprire l’archivio «%1»: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ kann nicht gelesen werden: %2</source>
        <translation>Impossibile leggere l’archivio «%1»: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ enthält den Eintrag „%2“, der außerhalb des Programmordners landen würde; es wird nichts entpackt.</source>
        <translation>L’archivio «%1» contiene la voce «%2», che finirebbe fuori dalla cartella del programma; non viene estratto nulla.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ des Archivs „%2“ ist zu groß; es wird nichts entpackt.</source>
        <translation>La voce «%1» dell’archivio «%2» è troppo grande; non viene estratto nulla.</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ ist beschädigt.</source>
        <translation>L’archivio «%1» è danneggiato.</translation>
    </message>
    <message>
        <source>Es ist kein Zip-Archiv.</source>
        <translation>Non è un archivio zip.</translation>
    </message>
    <message>
        <source>Es ist beschädigt.</source>
        <translation>È danneggiato.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>La memoria non è sufficiente.</translation>
    </message>
</context>
</TS>
