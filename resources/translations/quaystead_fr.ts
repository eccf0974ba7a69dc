<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt jeden Wert mit Namen, aktuellem Wert, Spielwert, Bereich und ob er abweicht.</source>
        <translation>Affiche chaque valeur avec son nom, sa valeur actuelle, la valeur du jeu, sa plage et si elle diffère.</translation>
    </message>
    <message>
        <source>Setzt Werte und speichert sie.</source>
        <translation>Définit des valeurs et les enregistre.</translation>
    </message>
    <message>
        <source>Setzt Werte auf die des Spiels zurück und speichert sie.</source>
        <translation>Remet des valeurs à celles du jeu et les enregistre.</translation>
    </message>
    <message>
        <source>Speichert und erzeugt die Modifikation, wie „Modifikation erzeugen“ im Fenster.</source>
        <translation>Enregistre et crée la modification, comme « Créer la modification » dans la fenêtre.</translation>
    </message>
    <message>
        <source>Prüft Dokumente, Vorlagenordner, Spielordner, die Änderungen gegen das installierte Spiel und das Urteil des Mod-Loaders; eine Zeile je Befund.</source>
        <translation>Vérifie les documents, le dossier modèle, le dossier du jeu, les changements par rapport au jeu installé et le verdict du chargeur de mods ; une ligne par constat.</translation>
    </message>
    <message>
        <source>Sprache der Ausgabe: %1.</source>
        <translation>Langue de la sortie : %1.</translation>
    </message>
    <message>
        <source>Quaystead ohne Fenster. Ohne Befehl öffnet sich das Fenster; „demo“ öffnet es auf einem Beispielspielordner.

Befehle:</source>
        <translation>Quaystead sans fenêtre. Sans commande, la fenêtre s’ouvre ; « demo » l’ouvre sur un dossier de jeu d’exemple.

Commandes :</translation>
    </message>
    <message>
        <source>
Exit-Status: 0 Erfolg, 1 ein Fehler, den die Ausgabe erklärt, 2 falscher Aufruf.</source>
        <translation>
Code de sortie : 0 succès, 1 un échec que la sortie explique, 2 mauvaise utilisation.</translation>
    </message>
    <message>
        <source>„quaystead --help“ zeigt alle Befehle.</source>
        <translation>« quaystead --help » affiche toutes les commandes.</translation>
    </message>
    <message>
        <source>Der Befehl, siehe oben.</source>
        <translation>La commande, voir ci-dessus.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind: %2.</source>
        <translation>La langue « %1 » n’existe pas ; possibles : %2.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl.</source>
        <translation>La commande manque.</translation>
    </message>
    <message>
        <source>Einen Befehl „%1“ gibt es nicht.</source>
        <translation>La commande « %1 » n’existe pas.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ kennt die Option --%2 nicht.</source>
        <translation>La commande « %1 » n’a pas d’option --%2.</translation>
    </message>
    <message>
        <source>Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts geschrieben. Bitte das Fenster schließen und den Befehl wiederholen.</source>
        <translation>Quaystead est en cours d’exécution (la fenêtre ou une autre commande) ; rien n’a été écrit. Fermez la fenêtre et répétez la commande.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in „%1“; das Spiel lädt von zwei Kopien nur die mit der höheren Version. Quaystead lässt sie unverändert.</source>
        <translation>Une copie plus ancienne de la modification se trouve dans « %1 » ; de deux copies, le jeu ne charge que celle de version supérieure. Quaystead la laisse inchangée.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders „%1“ konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart.</source>
        <translation>Le cache du chargeur de mods « %1 » n’a pas pu être supprimé. Supprimez-le avant le prochain lancement du jeu.</translation>
    </message>
    <message>
        <source>unbekannt (das Protokoll des Mod-Loaders nennt die Modifikation nicht)</source>
        <translation>inconnu (le journal du chargeur de mods ne nomme pas la modification)</translation>
    </message>
    <message>
        <source>aus dem Eintrag des Programms</source>
        <translation>d’après l’entrée du programme</translation>
    </message>
    <message>
        <source>aus dem Registrierungsschlüssel des Spiels</source>
        <translation>d’après la clé de registre du jeu</translation>
    </message>
    <message>
        <source>aus dem Schlüssel von Ubisoft Connect</source>
        <translation>d’après la clé d’Ubisoft Connect</translation>
    </message>
    <message>
        <source>aus den Verzeichnissen der Spieleplattformen</source>
        <translation>d’après les répertoires des plateformes de jeu</translation>
    </message>
    <message>
        <source>vom Spieler gewählt</source>
        <translation>choisi par le joueur</translation>
    </message>
    <message>
        <source>ok:     </source>
        <translation>ok :     </translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
    <message>
        <source>„%1“ nimmt keine Argumente.</source>
        <translation>« %1 » ne prend pas d’arguments.</translation>
    </message>
    <message>
        <source>create-mod: auch Änderungen schreiben, die das installierte Spiel nicht findet.</source>
        <translation>create-mod : écrire aussi les changements que le jeu installé ne trouverait pas.</translation>
    </message>
    <message>
        <source>Die Werte sind gespeichert, die Modifikation wurde nicht geschrieben; --write-anyway schreibt sie trotzdem.</source>
        <translation>Les valeurs sont enregistrées, la modification n’a pas été écrite ; --write-anyway l’écrit quand même.</translation>
    </message>
    <message>
        <source>Vorlagenordner „%1“</source>
        <translation>Dossier modèle « %1 »</translation>
    </message>
    <message>
        <source>%1: geladen</source>
        <translation>%1 : chargé</translation>
    </message>
    <message>
        <source>Der Vorlagenordner „%1“ fehlt; der nächste Start oder Befehl, der schreibt, entpackt ihn.</source>
        <translation>Le dossier modèle « %1 » manque ; le prochain lancement ou la prochaine commande qui écrit le décompresse.</translation>
    </message>
    <message>
        <source>Spielordner „%1“</source>
        <translation>Dossier du jeu « %1 »</translation>
    </message>
    <message>
        <source>Diese Änderung findet das Spiel nicht: %1</source>
        <translation>Le jeu ne trouverait pas ce changement : %1</translation>
    </message>
    <message>
        <source>Jede Änderung findet ihr Ziel im Spiel</source>
        <translation>Chaque changement trouve sa cible dans le jeu</translation>
    </message>
    <message>
        <source>Urteil des Mod-Loaders: </source>
        <translation>Verdict du chargeur de mods : </translation>
    </message>
    <message>
        <source>Spielordner: %1 (%2)</source>
        <translation>Dossier du jeu : %1 (%2)</translation>
    </message>
    <message>
        <source>Mods-Ordner: %1</source>
        <translation>Dossier des mods : %1</translation>
    </message>
    <message>
        <source>Modifikation: vorhanden, „%1“</source>
        <translation>Modification : présente, « %1 »</translation>
    </message>
    <message>
        <source>Modifikation: keine</source>
        <translation>Modification : aucune</translation>
    </message>
    <message>
        <source>Spiel: läuft</source>
        <translation>Jeu : en cours</translation>
    </message>
    <message>
        <source>Spiel: läuft nicht</source>
        <translation>Jeu : arrêté</translation>
    </message>
    <message>
        <source>Kein Wert hat sich geändert; gespeichert.</source>
        <translation>Aucune valeur n’a changé ; enregistré.</translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <translation>Enregistré.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Spielwert</source>
        <translation>Valeur du jeu</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Abweichend</source>
        <translation>Diffère</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Es wurde nichts geschrieben.</source>
        <translation>Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>values: als JSON, für Skripte.</source>
        <translation>values : en JSON, pour les scripts.</translation>
    </message>
    <message>
        <source>reset: jeden Wert zurücksetzen.</source>
        <translation>reset : remettre chaque valeur.</translation>
    </message>
    <message>
        <source>„set“ braucht mindestens ein NAME=WERT.</source>
        <translation>« set » demande au moins un NOM=VALEUR.</translation>
    </message>
    <message>
        <source>„%1“ hat nicht die Form NAME=WERT.</source>
        <translation>« %1 » n’a pas la forme NOM=VALEUR.</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all, nicht beides.</source>
        <translation>« reset » demande des noms ou --all, pas les deux.</translation>
    </message>
    <message>
        <source>Voreinstellungen: auflisten, die aktuellen Werte speichern, übernehmen und speichern (mit --dry-run nur zeigen), exportieren, importieren, löschen.</source>
        <translation>Préréglages : les lister, enregistrer les valeurs actuelles, en appliquer un et enregistrer (avec --dry-run seulement afficher), exporter, importer, supprimer.</translation>
    </message>
    <message>
        <source>Probelauf: es wurde nichts geschrieben.</source>
        <translation>Essai : rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>preset apply: nur zeigen, was sich ändern würde.</source>
        <translation>preset apply : seulement afficher ce qui changerait.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ gespeichert.</source>
        <translation>Préréglage «&#xa0;%1&#xa0;» enregistré.</translation>
    </message>
    <message>
        <source>„preset“ braucht list, save NAME, apply NAME|DATEI, export NAME DATEI, import DATEI oder delete NAME.</source>
        <translation>«&#xa0;preset&#xa0;» prend list, save NOM, apply NOM|FICHIER, export NOM FICHIER, import FICHIER ou delete NOM.</translation>
    </message>
    <message>
        <source>Zeigt Spielordner, Modifikation, ob das Spiel läuft, und das Protokoll.</source>
        <translation>Affiche le dossier du jeu, le mod, si le jeu tourne, et le journal.</translation>
    </message>
    <message>
        <source>Legt für den angemeldeten Benutzer den Menüeintrag und das Symbol an, die dieses Programm starten (für das portable Linux-Programm).</source>
        <translation>Crée pour l’utilisateur connecté l’entrée de menu et l’icône qui lancent ce programme (pour le programme Linux portable).</translation>
    </message>
    <message>
        <source>Entfernt den Menüeintrag und das Symbol wieder.</source>
        <translation>Supprime à nouveau l’entrée de menu et l’icône.</translation>
    </message>
    <message>
        <source>Protokoll: %1</source>
        <translation>Journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>Geschrieben: %1</source>
        <translation>Écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Es gibt keinen Menüeintrag von Quaystead.</source>
        <translation>Il n’y a pas d’entrée de menu de Quaystead.</translation>
    </message>
    <message>
        <source>Entfernt: %1</source>
        <translation>Supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all.</source>
        <translation>« reset » demande des noms ou --all.</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt). Ohne Fenster: „quaystead --help“ zeigt alle Befehle.</source>
        <translation>La fenêtre a besoin d’une session graphique (ni DISPLAY ni WAYLAND_DISPLAY n’est défini). Sans fenêtre : « quaystead --help » affiche toutes les commandes.</translation>
    </message>
    <message>
        <source>Der Wert %1 ist zweimal angegeben.</source>
        <translation>La valeur %1 est indiquée deux fois.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ durch die aktuellen Werte ersetzt.</source>
        <translation>Préréglage «&#xa0;%1&#xa0;» remplacé par les valeurs actuelles.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht ein Argument.</source>
        <translation>«&#xa0;preset %1&#xa0;» prend un argument.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht %2 Argumente.</source>
        <translation>«&#xa0;preset %1&#xa0;» prend %2 arguments.</translation>
    </message>
    <message>
        <source>Ersetzt: %1</source>
        <translation>Remplacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>NAME=WERT...</source>
        <translation>NOM=VALEUR...</translation>
    </message>
    <message>
        <source>NAME...|--all</source>
        <translation>NOM...|--all</translation>
    </message>
    <message>
        <source>list|save NAME|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|delete NAME</source>
        <translation>list|save NOM|apply NOM|FICHIER [--dry-run]|export NOM FICHIER|import FICHIER|delete NOM</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>COMMANDE</translation>
    </message>
    <message>
        <source>Eine Option „%1“ gibt es nicht.</source>
        <translation>Il n’y a pas d’option «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Der Ordner für die Demo kann nicht angelegt werden: %1</source>
        <translation>Le dossier de la démo ne peut pas être créé : %1</translation>
    </message>
    <message>
        <source>Quaystead – Demo auf einem Beispielspielordner (Ihr Spiel bleibt unberührt)</source>
        <translation>Quaystead – démo sur un dossier de jeu d’exemple (votre jeu reste intact)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Die eingebettete Datei „%1“ fehlt im Programm.</source>
        <translation>Le fichier intégré «&#xa0;%1&#xa0;» manque dans le programme.</translation>
    </message>
    <message>
        <source>Der Pfad „%1“ kann in keinem Menüeintrag stehen.</source>
        <translation>Le chemin «&#xa0;%1&#xa0;» ne peut figurer dans aucune entrée de menu.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Einen Menüeintrag für den Benutzer legt nur das Linux-Programm an.</source>
        <translation>Seul le programme Linux crée une entrée de menu pour l’utilisateur.</translation>
    </message>
</context>
<context>
    <name>GoodsControlPanel</name>
    <message>
        <source>Lagerkapazität Kontore</source>
        <translation>Capacité des comptoirs</translation>
    </message>
    <message>
        <source>Laderampen</source>
        <translation>Rampes de chargement</translation>
    </message>
    <message>
        <source>Pierladegeschwindigkeit  </source>
        <translation>Vitesse de chargement des quais</translation>
    </message>
    <message>
        <source>Lagerkapazität Warendepots</source>
        <translation>Capacité des entrepôts</translation>
    </message>
    <message>
        <source>Lagerkapazität Öldepots</source>
        <translation>Capacité des dépôts de pétrole</translation>
    </message>
    <message>
        <source>Lagerkapazität Ölhäfen</source>
        <translation>Capacité des ports pétroliers</translation>
    </message>
    <message>
        <source>Hafenbaubereich</source>
        <translation>Zone de construction du port</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logistique des marchandises</translation>
    </message>
</context>
<context>
    <name>ItemBuildingPanel</name>
    <message>
        <source>Handelskammer</source>
        <translation>Syndicat</translation>
    </message>
    <message>
        <source>Rathaus</source>
        <translation>Hôtel de ville</translation>
    </message>
    <message>
        <source>Hafenmeisterei</source>
        <translation>Capitainerie</translation>
    </message>
    <message>
        <source>Quartier</source>
        <translation>Refuge</translation>
    </message>
    <message>
        <source>RathausItems</source>
        <translation>Hôtel de ville</translation>
    </message>
    <message>
        <source>Itemgebäude</source>
        <translation>Bâtiments à objets</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Inselweit</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>verwendbare Items</source>
        <translation>objets utilisables</translation>
    </message>
</context>
<context>
    <name>ProgramServices</name>
    <message>
        <source>Das Vorlagenarchiv fehlt im Programm.</source>
        <translation>L’archive du modèle manque dans le programme.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Programmabbruch</source>
        <translation>Arrêt du programme</translation>
    </message>
    <message>
        <source>Das Programm &lt;Quaystead&gt; läuft bereits!</source>
        <translation>Le programme &lt;Quaystead&gt; est déjà lancé&#xa0;!</translation>
    </message>
    <message>
        <source>Die Anzeigeschriftart wurde geändert.</source>
        <translation>La police d’affichage a été remplacée.</translation>
    </message>
    <message>
        <source>Im Programmordner steht ein Ordner „%1“, der nicht gelöscht werden kann; er verhindert das Entpacken der Vorlage. Bitte den Ordner löschen oder umbenennen.</source>
        <translation>Le dossier du programme contient un dossier «&#xa0;%1&#xa0;» qui ne peut pas être supprimé&#xa0;; il empêche de décompresser le modèle. Veuillez supprimer ou renommer ce dossier.</translation>
    </message>
    <message>
        <source>Das Vorlagenarchiv enthält keinen Ordner XMLG.</source>
        <translation>L’archive du modèle ne contient pas de dossier XMLG.</translation>
    </message>
    <message>
        <source>Quaystead darf in seinem Ordner „%1“ nicht schreiben. Seine Dateien (der Ordner XMLG mit den Einstellungen) liegen deshalb in „%2“.</source>
        <translation>Quaystead ne peut pas écrire dans son dossier «&#xa0;%1&#xa0;». Ses fichiers (le dossier XMLG avec les réglages) sont donc conservés dans «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>PublicServicePanel</name>
    <message>
        <source>Marktplatz AW</source>
        <translation>Marché AM</translation>
    </message>
    <message>
        <source>Marktplatz NW</source>
        <translation>Marché NM</translation>
    </message>
    <message>
        <source>Bazaar Afrika</source>
        <translation>Bazar Afrique</translation>
    </message>
    <message>
        <source>Wirtshaus</source>
        <translation>Taverne</translation>
    </message>
    <message>
        <source>Kirche</source>
        <translation>Église</translation>
    </message>
    <message>
        <source>Schule</source>
        <translation>École</translation>
    </message>
    <message>
        <source>Varieté</source>
        <translation>Théâtre de variétés</translation>
    </message>
    <message>
        <source>Universität</source>
        <translation>Université</translation>
    </message>
    <message>
        <source>Clubhaus</source>
        <translation>Club privé</translation>
    </message>
    <message>
        <source>Bankhaus</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Funkturm</source>
        <translation>Tour radio</translation>
    </message>
    <message>
        <source>Palast</source>
        <translation>Palais</translation>
    </message>
    <message>
        <source>Kaufhaus</source>
        <translation>Grand magasin</translation>
    </message>
    <message>
        <source>Drogerie</source>
        <translation>Droguerie</translation>
    </message>
    <message>
        <source>Einrichtungshaus</source>
        <translation>Magasin de meubles</translation>
    </message>
    <message>
        <source>Kapelle</source>
        <translation>Chapelle</translation>
    </message>
    <message>
        <source>Boxkampfarena</source>
        <translation>Arène de boxe</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Kiosque à musique</translation>
    </message>
    <message>
        <source>Kloster</source>
        <translation>Monastère</translation>
    </message>
    <message>
        <source>Kantine</source>
        <translation>Cantine</translation>
    </message>
    <message>
        <source>Samba Schule</source>
        <translation>École de samba</translation>
    </message>
    <message>
        <source>Strand</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>Kraftwerke</source>
        <translation>Centrales électriques</translation>
    </message>
    <message>
        <source>Heizofen</source>
        <translation>Poêle</translation>
    </message>
    <message>
        <source>Poststelle</source>
        <translation>Bureau de poste</translation>
    </message>
    <message>
        <source>Postamt</source>
        <translation>Poste centrale</translation>
    </message>
    <message>
        <source>Briefkasten</source>
        <translation>Boîte aux lettres</translation>
    </message>
    <message>
        <source>Raffinerie AW</source>
        <translation>Raffinerie AM</translation>
    </message>
    <message>
        <source>Raffinerie NW</source>
        <translation>Raffinerie NM</translation>
    </message>
    <message>
        <source>Speicherstadt</source>
        <translation>Docks</translation>
    </message>
    <message>
        <source>Wasserpumpe</source>
        <translation>Pompe à eau</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Zones d’influence des bâtiments</translation>
    </message>
    <message>
        <source>für alle Gebäude auf </source>
        <translation>tous les bâtiments à </translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Die Datei „%1“ ist nicht in gültigem UTF-8 geschrieben (Zeile %2, Spalte %3).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas écrit en UTF-8 valide (ligne %2, colonne %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile %2, Spalte %3).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» contient un caractère que XML n’autorise pas (ligne %2, colonne %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist tiefer verschachtelt, als ein solches Dokument sein kann (Zeile %2, Spalte %3).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est imbriqué plus profondément qu’un tel document ne peut l’être (ligne %2, colonne %3).</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht dafür nicht aus. Bitte schließen Sie andere Programme und versuchen Sie es noch einmal.</source>
        <translation>Il n’y a pas assez de mémoire pour cela. Veuillez fermer d’autres programmes et réessayer.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Itemgebäude</source>
        <translation>Bâtiments à objets</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Zones d’influence des bâtiments</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logistique des marchandises</translation>
    </message>
    <message>
        <source>Der Start wurde vor dem Laden abgebrochen.</source>
        <translation>Le démarrage s’est arrêté avant le chargement des valeurs.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Dokument: „%1“</source>
        <translation>Document défectueux&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Nicht geladen: %1.</source>
        <translation>Non chargé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Ces sections restent verrouillées&#xa0;; rien n’est enregistré et aucune modification n’est créée.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Rien n’a été enregistré et aucune modification n’a été créée.</translation>
    </message>
    <message>
        <source>Die Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich laden; es wurde nichts gespeichert.</source>
        <translation>Le modèle a été décompressé à nouveau, mais toutes les valeurs n’ont pas pu être chargées&#xa0;; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.</source>
        <translation>«&#xa0;Tout réinitialiser&#xa0;» rétablit les valeurs du jeu.</translation>
    </message>
    <message>
        <source>Der Mods-Ordner des Spiels ist nicht bekannt, weil der Start abgebrochen wurde; es wurde keine Modifikation erzeugt. Bitte das Programm neu starten.</source>
        <translation>Le dossier des mods du jeu est inconnu, car le démarrage s’est arrêté&#xa0;; aucune modification n’a été créée. Veuillez relancer le programme.</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 wurde nicht gefunden: weder der Eintrag des Programms noch die Schlüssel des Spiels oder die Verzeichnisse der Spieleplattformen nennen seinen Ordner. Bitte das Programm einmal mit Fenster starten und den Ordner wählen oder GameLocation im Eintrag setzen.</source>
        <translation>Anno 1800 est introuvable&#xa0;: ni l’entrée du programme, ni les clés du jeu, ni les dossiers des plateformes de jeu n’indiquent son dossier. Veuillez lancer une fois le programme avec sa fenêtre et choisir le dossier, ou définir GameLocation dans l’entrée.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht zurückgesetzt.</source>
        <translation>Les réglages n’ont pas été réinitialisés.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Alles bereits Gelöschte wurde wiederhergestellt; der Ordner ist wie vorher. %1</source>
        <translation>Tout ce qui avait déjà été supprimé a été restauré&#xa0;; le dossier est comme avant. %1</translation>
    </message>
    <message>
        <source>Die Vorlage konnte nicht entpackt werden.</source>
        <translation>Le modèle n’a pas pu être décompressé.</translation>
    </message>
    <message>
        <source>Der bisherige Vorlagenordner wurde wiederhergestellt. %1</source>
        <translation>L’ancien dossier du modèle a été restauré. %1</translation>
    </message>
    <message>
        <source>Eine Voreinstellung „%1“ gibt es nicht.</source>
        <translation>Il n&apos;existe pas de préréglage «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: 1 bis %2 Zeichen, ohne &lt; &gt; : &quot; / \ | ? * und Steuerzeichen, ohne Punkt oder Leerzeichen am Anfang oder Ende.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être le nom d&apos;un préréglage : 1 à %2 caractères, sans &lt; &gt; : &quot; / \ | ? * ni caractères de contrôle, sans point ni espace au début ou à la fin.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch gelöscht werden.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» est intégré et ne peut être ni écrasé ni supprimé.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: Windows hält ihn für ein Gerät frei (wie CON, PRN, AUX, NUL, COM1 und LPT1).</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être le nom d’un préréglage&#xa0;: Windows le réserve à un périphérique (comme CON, PRN, AUX, NUL, COM1 et LPT1).</translation>
    </message>
</context>
<context>
    <name>environment</name>
    <message>
        <source>Programmstartfehler</source>
        <translation>Erreur au démarrage</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 kann nicht gefunden werden<byte value="xd"/>Wählen Sie aus der Liste das Hauptverzeichnis des Spiels Anno 1800 aus.<byte value="xd"/></source>
        <translation>Le jeu Anno 1800 est introuvable<byte value="xd"/>Choisissez dans la liste le dossier principal du jeu Anno 1800.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.<byte value="xd"/><byte value="xd"/>Starten Sie das Programm erneut und wählen Sie<byte value="xd"/>einen anderen Pfad aus</source>
        <translation>Le dossier indiqué n’est pas celui du jeu.<byte value="xd"/><byte value="xd"/>Relancez le programme et choisissez<byte value="xd"/>un autre chemin</translation>
    </message>
    <message>
        <source>Der Mod-Ordner „%1“ kann nicht angelegt werden: Der Pfad ist ungültig, oder sein Laufwerk ist nicht vorhanden.</source>
        <translation>Le dossier des mods «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: le chemin n’est pas valide, ou son lecteur n’existe pas.</translation>
    </message>
</context>
<context>
    <name>gamedata</name>
    <message>
        <source>Die Spielarchive enthalten keine Asset-Daten (assets.xml).</source>
        <translation>Les archives du jeu ne contiennent pas de données d’assets (assets.xml).</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ ist beschädigt: %2.</source>
        <translation>L’archive du jeu «&#xa0;%1&#xa0;» est endommagée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht vollständig lesen.</source>
        <translation>L’archive du jeu «&#xa0;%1&#xa0;» ne peut pas être lue entièrement.</translation>
    </message>
    <message>
        <source>%1 hat widersprüchliche Größen</source>
        <translation>%1 a des tailles contradictoires</translation>
    </message>
    <message>
        <source>Der Speicher reicht zum Entpacken des Spielarchivs nicht.</source>
        <translation>La mémoire ne suffit pas pour décompresser l’archive du jeu.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entpacken</source>
        <translation>%1 ne peut pas être décompressé</translation>
    </message>
    <message>
        <source>%1 ist entpackt größer als angegeben</source>
        <translation>%1 est plus grand une fois décompressé qu’indiqué</translation>
    </message>
    <message>
        <source>%1 endet vorzeitig</source>
        <translation>%1 se termine trop tôt</translation>
    </message>
    <message>
        <source>%1 ist entpackt kleiner als angegeben</source>
        <translation>%1 est plus petit une fois décompressé qu’indiqué</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1</source>
        <translation>le répertoire du bloc %1</translation>
    </message>
    <message>
        <source>die Datei „%1“</source>
        <translation>le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>der Dateikopf ist unvollständig</source>
        <translation>l’en-tête du fichier est incomplet</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas une archive du jeu au format «&#xa0;Resource File V2.2&#xa0;».</translation>
    </message>
    <message>
        <source>Block %1 liegt außerhalb der Datei</source>
        <translation>le bloc %1 se trouve hors du fichier</translation>
    </message>
    <message>
        <source>die Blockkette läuft im Kreis (Block %1)</source>
        <translation>la chaîne de blocs tourne en rond (bloc %1)</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat eine falsche Größe</source>
        <translation>le répertoire du bloc %1 a une taille incorrecte</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 liegt außerhalb der Datei</source>
        <translation>le répertoire du bloc %1 se trouve hors du fichier</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat widersprüchliche Größen</source>
        <translation>le répertoire du bloc %1 a des tailles contradictoires</translation>
    </message>
    <message>
        <source>die Daten von Block %1 liegen außerhalb der Datei</source>
        <translation>les données du bloc %1 se trouvent hors du fichier</translation>
    </message>
    <message>
        <source>die Daten von Block %1 haben widersprüchliche Größen</source>
        <translation>les données du bloc %1 ont des tailles contradictoires</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb ihres Blocks</source>
        <translation>le fichier «&#xa0;%1&#xa0;» du bloc %2 dépasse de son bloc</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb der Datei</source>
        <translation>le fichier «&#xa0;%1&#xa0;» du bloc %2 se trouve hors du fichier</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 hat widersprüchliche Größen</source>
        <translation>le fichier «&#xa0;%1&#xa0;» du bloc %2 a des tailles contradictoires</translation>
    </message>
    <message>
        <source>Die Spielwerte lassen sich nicht in „%1“ speichern. %2</source>
        <translation>Les valeurs du jeu ne peuvent pas être enregistrées dans «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht öffnen. %2</source>
        <translation>L’archive du jeu « %1 » ne peut pas être ouverte. %2</translation>
    </message>
    <message>
        <source>Die Spieltexte „%1“ sind beschädigt.</source>
        <translation>Les textes du jeu «&#xa0;%1&#xa0;» sont endommagés.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert.</source>
        <translation>Les valeurs n’ont pas été chargées entièrement&#xa0;; rien n’est enregistré.</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 keine ganze Zahl.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier pour %2.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen, nicht %4.</source>
        <translation>%1 doit être compris entre %2 et %3, pas %4.</translation>
    </message>
    <message>
        <source>%1 ist „yes“ oder „no“, nicht „%2“.</source>
        <translation>%1 vaut «&#xa0;yes&#xa0;» ou «&#xa0;no&#xa0;», pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>„%1“ in %2 ist keines der Itemgebäude %3.</source>
        <translation>«&#xa0;%1&#xa0;» dans %2 n’est aucun des bâtiments à objets %3.</translation>
    </message>
    <message>
        <source>Einen Wert „%1“ gibt es nicht.</source>
        <translation>Il n’existe pas de valeur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wurde nicht übernommen: %2</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» n&apos;a pas été appliqué : %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Le fichier dépasse %1 octets.</translation>
    </message>
    <message>
        <source>Sie ist kein gültiges XML-Dokument (Zeile %1, Spalte %2).</source>
        <translation>Ce n&apos;est pas un document XML valide (ligne %1, colonne %2).</translation>
    </message>
    <message>
        <source>Ihr Wurzelelement ist nicht „%1“.</source>
        <translation>Son élément racine n&apos;est pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Das Format „%1“ ist keine Formatnummer.</source>
        <translation>Le format «&#xa0;%1&#xa0;» n&apos;est pas un numéro de format.</translation>
    </message>
    <message>
        <source>Text außerhalb eines Werts.</source>
        <translation>Du texte hors d&apos;une valeur.</translation>
    </message>
    <message>
        <source>Ein Element „%1“ gehört nicht in eine Voreinstellung.</source>
        <translation>Un élément «&#xa0;%1&#xa0;» n&apos;a pas sa place dans un préréglage.</translation>
    </message>
    <message>
        <source>Ein Wert ohne Namen.</source>
        <translation>Une valeur sans nom.</translation>
    </message>
    <message>
        <source>Der Wert %1 steht zweimal darin.</source>
        <translation>La valeur %1 y figure deux fois.</translation>
    </message>
    <message>
        <source>Die Voreinstellung stammt von der neueren Version %1 und enthält Werte, die diese Version nicht kennt; sie wurden ausgelassen: %2</source>
        <translation>Le préréglage provient de la version plus récente %1 et contient des valeurs que cette version ne connaît pas ; elles ont été ignorées : %2</translation>
    </message>
    <message>
        <source>Die Voreinstellung enthält Werte, die Quaystead nicht kennt; sie wurden ausgelassen: %1</source>
        <translation>Le préréglage contient des valeurs que Quaystead ne connaît pas ; elles ont été ignorées : %1</translation>
    </message>
</context>
<context>
    <name>modgen</name>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>Un lien se trouve à la place du dossier «&#xa0;%1&#xa0;». Quaystead ne le suit pas&#xa0;; veuillez le supprimer.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ konnte nicht gelöscht werden.</source>
        <translation>Le lien «&#xa0;%1&#xa0;» n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht entfernt werden. %2</source>
        <translation>La modification «&#xa0;%1&#xa0;» n’a pas pu être retirée. %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelöscht werden.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Der Text ist kein XML-Dokument mit dem Element ModOps.</source>
        <translation>Le texte n&apos;est pas un document XML avec l&apos;élément ModOps.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ der Modifikation ist beschädigt: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» du mod est endommagé : %2</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>La modification «&#xa0;%1&#xa0;» n’a pas pu être écrite&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’a pas pu être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 Bytes.</source>
        <translation>Il dépasse %1 octets.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>Un lien se trouve à la place du dossier «&#xa0;%1&#xa0;». Quaystead ne le suit pas&#xa0;; veuillez le supprimer.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’a pas pu être créé&#xa0;: un fichier se trouve à sa place.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht in „%2“ umbenannt werden: %3</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être renommé en «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort nichts; bitte entfernen Sie es.</source>
        <translation>À la place du dossier «&#xa0;%1&#xa0;» se trouve autre chose qu’un dossier. Quaystead n’y remplace rien&#xa0;; veuillez le supprimer.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht mit „%2“ getauscht werden: %3</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être échangé avec «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden.</source>
        <translation>Le nom de connexion de l’utilisateur (identifiant %1) est introuvable.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2.</source>
        <translation>Le nom de connexion de l’utilisateur (identifiant %1) est introuvable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar.</source>
        <translation>Les paramètres régionaux de date et d’heure ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3</source>
        <translation>Le fichier de registre illisible «&#xa0;%1&#xa0;» n’a pas pu être déplacé vers «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet.</source>
        <translation>La clé de registre «&#xa0;%1&#xa0;» est ouverte en lecture seule.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht geschrieben werden.</source>
        <translation>La clé de registre «&#xa0;%1&#xa0;» est ouverte en lecture seule&#xa0;; la valeur «&#xa0;%2&#xa0;» ne peut pas être écrite.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht gelöscht werden.</source>
        <translation>La clé de registre «&#xa0;%1&#xa0;» est ouverte en lecture seule&#xa0;; la valeur «&#xa0;%2&#xa0;» ne peut pas être supprimée.</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: Der Ordner „%1“ gehört nicht allein dem Benutzer.</source>
        <translation>Le verrou contre un second lancement du programme ne peut pas être créé&#xa0;: le dossier «&#xa0;%1&#xa0;» n’appartient pas à l’utilisateur seul.</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2</source>
        <translation>Le fichier de verrou «&#xa0;%1&#xa0;» contre un second lancement du programme ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1</source>
        <translation>La date et l’heure n’ont pas pu être affichées selon les paramètres régionaux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden.</source>
        <translation>Le nom de connexion de l’utilisateur est introuvable.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1.</source>
        <translation>Le nom de connexion de l’utilisateur est introuvable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1</source>
        <translation>La date et l’heure n’ont pas pu être converties en heure locale&#xa0;: %1</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht angelegt werden: %2</source>
        <translation>La clé de registre «&#xa0;%1&#xa0;» n’a pas pu être créée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht geschrieben werden: %3</source>
        <translation>La valeur «&#xa0;%1&#xa0;» de la clé de registre «&#xa0;%2&#xa0;» n’a pas pu être écrite&#xa0;: %3</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht gelöscht werden: %3</source>
        <translation>La valeur «&#xa0;%1&#xa0;» de la clé de registre «&#xa0;%2&#xa0;» n’a pas pu être supprimée&#xa0;: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ benennt keinen Schlüssel.</source>
        <translation>La clé de registre «&#xa0;%1&#xa0;» ne désigne aucune clé.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht gelöscht werden: %2</source>
        <translation>La clé de registre «&#xa0;%1&#xa0;» n’a pas pu être supprimée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1</source>
        <translation>Le verrou contre un second lancement du programme ne peut pas être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Die Versionsangaben des Programms können nicht gelesen werden: %1</source>
        <translation>Les informations de version du programme ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sie endet vor Byte %1.</source>
        <translation>Il se termine avant l’octet %1.</translation>
    </message>
    <message>
        <source>Der Ordner für lokale Anwendungsdaten ist unbekannt.</source>
        <translation>Le dossier des données locales des applications est inconnu.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation>Fichier ou dossier introuvable.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>Autorisation refusée.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Il ne reste plus de place sur le disque.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Le disque est protégé en écriture.</translation>
    </message>
    <message>
        <source>Dort steht ein Ordner.</source>
        <translation>Un dossier se trouve à cet endroit.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Une partie du chemin n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Dort steht schon eine Datei oder ein Ordner.</source>
        <translation>Un fichier ou un dossier s&apos;y trouve déjà.</translation>
    </message>
    <message>
        <source>Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?).</source>
        <translation>Le chemin passe par trop de liens (une boucle ?).</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Le nom ou le chemin est trop long.</translation>
    </message>
</context>
<context>
    <name>quaystead::GameValuesSource</name>
    <message>
        <source>Spielwerte werden gelesen: %1 %</source>
        <translation>Lecture des valeurs du jeu&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Spielwerte: %1 gelesen, gilt nach dem Speichern</source>
        <translation>Valeurs du jeu&#xa0;: %1 lu, valable après l’enregistrement</translation>
    </message>
    <message>
        <source>Spielwerte: installiertes Spiel (%1)</source>
        <translation>Valeurs du jeu&#xa0;: jeu installé (%1)</translation>
    </message>
    <message>
        <source>Spielwerte: mitgeliefert</source>
        <translation>Valeurs du jeu&#xa0;: fournies avec Quaystead</translation>
    </message>
    <message>
        <source>Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)</source>
        <translation>Dans le jeu installé, de %1 à %2 selon le bâtiment&#xa0;; comparé au premier (GUID %3)</translation>
    </message>
</context>
<context>
    <name>quaystead::InfoForm</name>
    <message>
        <source>Anleitung</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Die Anleitung konnte nicht gelesen werden:
%1</source>
        <translation>Le mode d’emploi n’a pas pu être lu&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Die Anleitung „%1“ konnte nicht gelesen werden.</source>
        <translation>Le mode d’emploi «&#xa0;%1&#xa0;» n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Protokoll für Fehlerberichte: %1</source>
        <translation>Journal pour les rapports d’erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quaystead::MainForm</name>
    <message>
        <source>Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten Spielstart.</source>
        <translation>Le jeu est lancé. Les changements des modifications ne prennent effet qu’après un nouveau démarrage du jeu.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen</source>
        <translation>Réinitialiser tous les réglages</translation>
    </message>
    <message>
        <source><byte value="xd"/>Diese Aktion setzt alle Einstellungen auf die <byte value="xd"/>Standardwerte des Spiels zurück.<byte value="xd"/></source>
        <translation><byte value="xd"/>Cette action remet tous les réglages aux <byte value="xd"/>valeurs par défaut du jeu.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source><byte value="xd"/>Es wurden gegenüber der letzten Speicherung Änderungen vorgenommen.<byte value="xd"/><byte value="xd"/>Beenden verwirft die gemachten Änderungen und beendet das Programm.<byte value="xd"/></source>
        <translation><byte value="xd"/>Des changements ont été faits depuis le dernier enregistrement.<byte value="xd"/><byte value="xd"/>Quitter abandonne les changements faits et ferme le programme.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Modifikationen speichern</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Modifikation erzeugen</source>
        <translation>Créer la modification</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Prüfung der Modifikation</source>
        <translation>Vérification de la modification</translation>
    </message>
    <message>
        <source>Diese Änderungen findet das Spiel nicht: %1</source>
        <translation>Le jeu ne trouve pas ces changements&#xa0;: %1</translation>
    </message>
    <message>
        <source>Trotzdem schreiben</source>
        <translation>Écrire quand même</translation>
    </message>
    <message>
        <source>Meldungen des Spiels zur Modifikation anzeigen</source>
        <translation>Afficher les messages du jeu sur la modification</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: ein geänderter Wert in „%1“.</source>
        <translation>Modification écrite&#xa0;: une valeur modifiée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: %1 geänderte Werte in „%2“.</source>
        <translation>Modification écrite&#xa0;: %1 valeurs modifiées dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Aucun changement&#xa0;: la modification a été retirée. Le jeu utilise ses propres valeurs.</translation>
    </message>
    <message>
        <source>Keine Änderungen: es gibt keine Modifikation zu schreiben. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Aucun changement&#xa0;: il n’y a pas de modification à écrire. Le jeu utilise ses propres valeurs.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in<byte value="xd"/>„%1“.<byte value="xd"/>Das Spiel lädt von zwei Kopien nur die mit der höheren Version und verwendet dann vielleicht deren Werte. Quaystead lässt diese Kopie unverändert; löschen Sie sie selbst, wenn das Spiel die Werte dieses Fensters verwenden soll.</source>
        <translation>Une copie plus ancienne de la modification se trouve dans<byte value="xd"/>«&#xa0;%1&#xa0;».<byte value="xd"/>De deux copies, le jeu ne charge que celle de la version la plus récente, et utilise alors peut-être ses valeurs. Quaystead laisse cette copie telle quelle&#xa0;; supprimez-la vous-même si le jeu doit utiliser les valeurs de cette fenêtre.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart, damit das Spiel die Modifikation neu liest.</source>
        <translation>Le cache du chargeur de mods<byte value="xd"/>«&#xa0;%1&#xa0;»<byte value="xd"/>n’a pas pu être supprimé. Supprimez-le avant le prochain lancement du jeu, afin que le jeu relise la modification.</translation>
    </message>
    <message>
        <source>Vom Spiel geladen</source>
        <translation>Chargée par le jeu</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, 1 Warnung</source>
        <translation>Chargée par le jeu, 1 avertissement</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, %1 Warnungen</source>
        <translation>Chargée par le jeu, %1 avertissements</translation>
    </message>
    <message>
        <source>Nicht geladen</source>
        <translation>Non chargée</translation>
    </message>
    <message>
        <source>Das Protokoll des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>nennt diese Modifikation nicht: das Spiel hat sie beim letzten Start nicht geladen.</source>
        <translation>Le journal du chargeur de mods<byte value="xd"/>«&#xa0;%1&#xa0;»<byte value="xd"/>ne mentionne pas cette modification&#xa0;: le jeu ne l’a pas chargée lors de son dernier lancement.</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen</source>
        <translation>… et %1 lignes de plus</translation>
    </message>
    <message>
        <source>Zeilen zu dieser Modifikation aus<byte value="xd"/>„%1“:</source>
        <translation>Lignes concernant cette modification dans<byte value="xd"/>«&#xa0;%1&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Meldungen des Spiels</source>
        <translation>Messages du jeu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Koop-Code: %1</source>
        <translation>Code coop : %1</translation>
    </message>
    <message>
        <source>Nicht geladen: 1 Fehler</source>
        <translation>Non chargée&#xa0;: 1 erreur</translation>
    </message>
    <message>
        <source>Nicht geladen: %1 Fehler</source>
        <translation>Non chargée&#xa0;: %1 erreurs</translation>
    </message>
    <message>
        <source>Vom Spieler abgeschaltet</source>
        <translation>Désactivée par le joueur</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Aktuelle Werte speichern …</source>
        <translation>Enregistrer les valeurs actuelles …</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Importieren …</source>
        <translation>Importer …</translation>
    </message>
    <message>
        <source>Spielwerte</source>
        <translation>Valeurs du jeu</translation>
    </message>
    <message>
        <source>für alle Gebäude verwenden</source>
        <translation>utiliser pour tous les bâtiments</translation>
    </message>
    <message>
        <source>Voreinstellungen lassen sich erst nutzen, wenn alle Werte geladen sind.</source>
        <translation>Les préréglages ne sont utilisables qu&apos;une fois toutes les valeurs chargées.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ändert keinen Wert.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» ne modifie aucune valeur.</translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Appliquer un préréglage</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Enregistrer un préréglage</translation>
    </message>
    <message>
        <source>Name der Voreinstellung:</source>
        <translation>Nom du préréglage :</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ gibt es schon; sie wird durch die aktuellen Werte ersetzt.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» existe déjà ; il sera remplacé par les valeurs actuelles.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer un préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wird gelöscht.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» sera supprimé.</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren</source>
        <translation>Exporter un préréglage</translation>
    </message>
    <message>
        <source>Voreinstellungen (*.quaystead)</source>
        <translation>Préréglages (*.quaystead)</translation>
    </message>
    <message>
        <source>Voreinstellung importieren</source>
        <translation>Importer un préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ steht jetzt unter „Voreinstellungen“ bereit.</source>
        <translation>Le préréglage «&#xa0;%1&#xa0;» est maintenant disponible sous «&#xa0;Préréglages&#xa0;».</translation>
    </message>
    <message>
        <source>Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen.</source>
        <translation>Valeurs modifiées depuis «&#xa0;Créer la modification&#xa0;»&#xa0;: la modification a encore les précédentes.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Die Modifikation im Spiel bleibt, wie sie geschrieben ist, <byte value="xd"/>bis Sie „Modifikation erzeugen“ wählen.<byte value="xd"/></source>
        <translation><byte value="xd"/>La modification dans le jeu reste telle qu&apos;elle a été écrite <byte value="xd"/>jusqu&apos;à ce que vous choisissiez «&#xa0;Créer la modification&#xa0;».<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>quaystead::MessageForm</name>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quaystead::PresetPreviewForm</name>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Appliquer un préréglage</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ übernehmen</source>
        <translation>Appliquer le préréglage «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Diese Werte übernehmen? Sie gelten als Änderungen, bis sie gespeichert werden oder die Modifikation erzeugt wird.</source>
        <translation>Appliquer ces valeurs ? Elles comptent comme des modifications jusqu&apos;à ce qu&apos;elles soient enregistrées ou que le mod soit créé.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Die Zeile hat kein Attribut an Position %1.</source>
        <translation>La ligne n’a pas d’attribut à la position %1.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ hat kein Attribut an Position %2.</source>
        <translation>La ligne de Type «&#xa0;%1&#xa0;» n’a pas d’attribut à la position %2.</translation>
    </message>
    <message>
        <source>Die Zeile in der Datei „%1“ hat kein Attribut an Position %2.</source>
        <translation>La ligne du fichier «&#xa0;%1&#xa0;» n’a pas d’attribut à la position %2.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ in der Datei „%2“ hat kein Attribut an Position %3.</source>
        <translation>La ligne de Type «&#xa0;%1&#xa0;» du fichier «&#xa0;%2&#xa0;» n’a pas d’attribut à la position %3.</translation>
    </message>
    <message>
        <source>Es wurde keine Zeile des Dokuments angegeben.</source>
        <translation>Aucune ligne du document n’a été indiquée.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein gültiges XML-Dokument (Zeile %2, Spalte %3).</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas un document XML valide (ligne %2, colonne %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält kein Element „Buildings“.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne contient pas d’élément «&#xa0;Buildings&#xa0;».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas pu être enregistré&#xa0;: %2</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Type „%2“.</source>
        <translation>Il manque la ligne de Type «&#xa0;%2&#xa0;» dans le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Pos „%2“.</source>
        <translation>Il manque la ligne de Pos «&#xa0;%2&#xa0;» dans le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile Nr. %2 mit Type „%3“.</source>
        <translation>Il manque la ligne n° %2 de Type «&#xa0;%3&#xa0;» dans le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger boolescher Wert</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une valeur booléenne valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>template</name>
    <message>
        <source>Das Archiv „%1“ kann nicht geöffnet werden: %2</source>
        <translation>L’archive «&#xa0;%1&#xa0;» ne peut pas être ouverte&#xa0;: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ kann nicht gelesen werden: %2</source>
        <translation>L’archive «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ enthält den Eintrag „%2“, der außerhalb des Programmordners landen würde; es wird nichts entpackt.</source>
        <translation>L’archive «&#xa0;%1&#xa0;» contient l’entrée «&#xa0;%2&#xa0;», qui atterrirait hors du dossier du programme&#xa0;; rien n’est décompressé.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ des Archivs „%2“ ist zu groß; es wird nichts entpackt.</source>
        <translation>L’entrée «&#xa0;%1&#xa0;» de l’archive «&#xa0;%2&#xa0;» est trop grande&#xa0;; rien n’est décompressé.</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ ist beschädigt.</source>
        <translation>L’archive «&#xa0;%1&#xa0;» est endommagée.</translation>
    </message>
    <message>
        <source>Es ist kein Zip-Archiv.</source>
        <translation>Ce n’est pas une archive zip.</translation>
    </message>
    <message>
        <source>Es ist beschädigt.</source>
        <translation>Elle est endommagée.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>La mémoire ne suffit pas.</translation>
    </message>
</context>
</TS>
