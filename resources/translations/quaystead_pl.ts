<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt jeden Wert mit Namen, aktuellem Wert, Spielwert, Bereich und ob er abweicht.</source>
        <translation>Pokazuje każdą wartość z nazwą, bieżącą wartością, wartością gry, zakresem i tym, czy się różni.</translation>
    </message>
    <message>
        <source>Setzt Werte und speichert sie.</source>
        <translation>Ustawia wartości i zapisuje je.</translation>
    </message>
    <message>
        <source>Setzt Werte auf die des Spiels zurück und speichert sie.</source>
        <translation>Przywraca wartości gry i zapisuje je.</translation>
    </message>
    <message>
        <source>Speichert und erzeugt die Modifikation, wie „Modifikation erzeugen“ im Fenster.</source>
        <translation>Zapisuje i tworzy modyfikację, jak „Utwórz modyfikację” w oknie.</translation>
    </message>
    <message>
        <source>Prüft Dokumente, Vorlagenordner, Spielordner, die Änderungen gegen das installierte Spiel und das Urteil des Mod-Loaders; eine Zeile je Befund.</source>
        <translation>Sprawdza dokumenty, folder szablonu, folder gry, zmiany względem zainstalowanej gry i werdykt programu ładującego mody; jeden wiersz na wynik.</translation>
    </message>
    <message>
        <source>Sprache der Ausgabe: %1.</source>
        <translation>Język wyjścia: %1.</translation>
    </message>
    <message>
        <source>Quaystead ohne Fenster. Ohne Befehl öffnet sich das Fenster; „demo“ öffnet es auf einem Beispielspielordner.

Befehle:</source>
        <translation>Quaystead bez okna. Bez polecenia otwiera się okno; „demo” otwiera je na przykładowym folderze gry.

Polecenia:</translation>
    </message>
    <message>
        <source>
Exit-Status: 0 Erfolg, 1 ein Fehler, den die Ausgabe erklärt, 2 falscher Aufruf.</source>
        <translation>
Kod wyjścia: 0 sukces, 1 błąd wyjaśniony w wyjściu, 2 błędne użycie.</translation>
    </message>
    <message>
        <source>„quaystead --help“ zeigt alle Befehle.</source>
        <translation>„quaystead --help” pokazuje wszystkie polecenia.</translation>
    </message>
    <message>
        <source>Der Befehl, siehe oben.</source>
        <translation>Polecenie, zobacz wyżej.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind: %2.</source>
        <translation>Język „%1” nie istnieje; możliwe: %2.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl.</source>
        <translation>Brak polecenia.</translation>
    </message>
    <message>
        <source>Einen Befehl „%1“ gibt es nicht.</source>
        <translation>Polecenie „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ kennt die Option --%2 nicht.</source>
        <translation>Polecenie „%1” nie ma opcji --%2.</translation>
    </message>
    <message>
        <source>Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts geschrieben. Bitte das Fenster schließen und den Befehl wiederholen.</source>
        <translation>Quaystead jest uruchomiony (okno lub inne polecenie); nic nie zapisano. Zamknij okno i powtórz polecenie.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in „%1“; das Spiel lädt von zwei Kopien nur die mit der höheren Version. Quaystead lässt sie unverändert.</source>
        <translation>Starsza kopia modyfikacji leży w „%1”; z dwóch kopii gra wczytuje tylko tę o wyższej wersji. Quaystead pozostawia ją bez zmian.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders „%1“ konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart.</source>
        <translation>Nie udało się usunąć pamięci podręcznej programu ładującego mody „%1”. Usuń ją przed następnym uruchomieniem gry.</translation>
    </message>
    <message>
        <source>unbekannt (das Protokoll des Mod-Loaders nennt die Modifikation nicht)</source>
        <translation>nieznany (dziennik programu ładującego mody nie wymienia modyfikacji)</translation>
    </message>
    <message>
        <source>aus dem Eintrag des Programms</source>
        <translation>z wpisu programu</translation>
    </message>
    <message>
        <source>aus dem Registrierungsschlüssel des Spiels</source>
        <translation>z klucza rejestru gry</translation>
    </message>
    <message>
        <source>aus dem Schlüssel von Ubisoft Connect</source>
        <translation>z klucza Ubisoft Connect</translation>
    </message>
    <message>
        <source>aus den Verzeichnissen der Spieleplattformen</source>
        <translation>z rejestrów platform z grami</translation>
    </message>
    <message>
        <source>vom Spieler gewählt</source>
        <translation>wybrany przez gracza</translation>
    </message>
    <message>
        <source>ok:     </source>
        <translation>ok:     </translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>BŁĄD:   </translation>
    </message>
    <message>
        <source>„%1“ nimmt keine Argumente.</source>
        <translation>„%1” nie przyjmuje argumentów.</translation>
    </message>
    <message>
        <source>create-mod: auch Änderungen schreiben, die das installierte Spiel nicht findet.</source>
        <translation>create-mod: zapisz także zmiany, których zainstalowana gra by nie znalazła.</translation>
    </message>
    <message>
        <source>Die Werte sind gespeichert, die Modifikation wurde nicht geschrieben; --write-anyway schreibt sie trotzdem.</source>
        <translation>Wartości są zapisane, modyfikacji nie zapisano; --write-anyway zapisuje ją mimo to.</translation>
    </message>
    <message>
        <source>Vorlagenordner „%1“</source>
        <translation>Folder szablonu „%1”</translation>
    </message>
    <message>
        <source>%1: geladen</source>
        <translation>%1: wczytano</translation>
    </message>
    <message>
        <source>Der Vorlagenordner „%1“ fehlt; der nächste Start oder Befehl, der schreibt, entpackt ihn.</source>
        <translation>Brak folderu szablonu „%1”; następne uruchomienie lub następne polecenie zapisujące go rozpakuje.</translation>
    </message>
    <message>
        <source>Spielordner „%1“</source>
        <translation>Folder gry „%1”</translation>
    </message>
    <message>
        <source>Diese Änderung findet das Spiel nicht: %1</source>
        <translation>Gra nie znalazłaby tej zmiany: %1</translation>
    </message>
    <message>
        <source>Jede Änderung findet ihr Ziel im Spiel</source>
        <translation>Każda zmiana znajduje swój cel w grze</translation>
    </message>
    <message>
        <source>Urteil des Mod-Loaders: </source>
        <translation>Werdykt programu ładującego mody: </translation>
    </message>
    <message>
        <source>Spielordner: %1 (%2)</source>
        <translation>Folder gry: %1 (%2)</translation>
    </message>
    <message>
        <source>Mods-Ordner: %1</source>
        <translation>Folder modów: %1</translation>
    </message>
    <message>
        <source>Modifikation: vorhanden, „%1“</source>
        <translation>Modyfikacja: jest, „%1”</translation>
    </message>
    <message>
        <source>Modifikation: keine</source>
        <translation>Modyfikacja: brak</translation>
    </message>
    <message>
        <source>Spiel: läuft</source>
        <translation>Gra: uruchomiona</translation>
    </message>
    <message>
        <source>Spiel: läuft nicht</source>
        <translation>Gra: nieuruchomiona</translation>
    </message>
    <message>
        <source>Kein Wert hat sich geändert; gespeichert.</source>
        <translation>Żadna wartość się nie zmieniła; zapisano.</translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Spielwert</source>
        <translation>Wartość gry</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Abweichend</source>
        <translation>Różni się</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>Es wurde nichts geschrieben.</source>
        <translation>Nic nie zapisano.</translation>
    </message>
    <message>
        <source>values: als JSON, für Skripte.</source>
        <translation>values: jako JSON, dla skryptów.</translation>
    </message>
    <message>
        <source>reset: jeden Wert zurücksetzen.</source>
        <translation>reset: przywróć każdą wartość.</translation>
    </message>
    <message>
        <source>„set“ braucht mindestens ein NAME=WERT.</source>
        <translation>„set” wymaga co najmniej jednego NAZWA=WARTOŚĆ.</translation>
    </message>
    <message>
        <source>„%1“ hat nicht die Form NAME=WERT.</source>
        <translation>„%1” nie ma postaci NAZWA=WARTOŚĆ.</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all, nicht beides.</source>
        <translation>„reset” wymaga nazw albo --all, nie obu naraz.</translation>
    </message>
    <message>
        <source>Voreinstellungen: auflisten, die aktuellen Werte speichern, übernehmen und speichern (mit --dry-run nur zeigen), exportieren, importieren, löschen.</source>
        <translation>Ustawienia: wypisz, zapisz bieżące wartości, zastosuj jedno i zapisz (z --dry-run tylko pokaż), eksportuj, importuj, usuń.</translation>
    </message>
    <message>
        <source>Probelauf: es wurde nichts geschrieben.</source>
        <translation>Próba: niczego nie zapisano.</translation>
    </message>
    <message>
        <source>preset apply: nur zeigen, was sich ändern würde.</source>
        <translation>preset apply: tylko pokaż, co by się zmieniło.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ gespeichert.</source>
        <translation>Zapisano ustawienie „%1”.</translation>
    </message>
    <message>
        <source>„preset“ braucht list, save NAME, apply NAME|DATEI, export NAME DATEI, import DATEI oder delete NAME.</source>
        <translation>„preset” wymaga list, save NAZWA, apply NAZWA|PLIK, export NAZWA PLIK, import PLIK lub delete NAZWA.</translation>
    </message>
    <message>
        <source>Zeigt Spielordner, Modifikation, ob das Spiel läuft, und das Protokoll.</source>
        <translation>Pokazuje folder gry, modyfikację, czy gra działa, oraz dziennik.</translation>
    </message>
    <message>
        <source>Legt für den angemeldeten Benutzer den Menüeintrag und das Symbol an, die dieses Programm starten (für das portable Linux-Programm).</source>
        <translation>Tworzy dla zalogowanego użytkownika wpis menu i ikonę uruchamiające ten program (dla przenośnego programu dla Linuksa).</translation>
    </message>
    <message>
        <source>Entfernt den Menüeintrag und das Symbol wieder.</source>
        <translation>Usuwa z powrotem wpis menu i ikonę.</translation>
    </message>
    <message>
        <source>Protokoll: %1</source>
        <translation>Dziennik: %1</translation>
    </message>
    <message>
        <source>Geschrieben: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>Es gibt keinen Menüeintrag von Quaystead.</source>
        <translation>Nie ma wpisu menu Quaystead.</translation>
    </message>
    <message>
        <source>Entfernt: %1</source>
        <translation>Usunięto: %1</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all.</source>
        <translation>„reset” wymaga nazw albo --all.</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt). Ohne Fenster: „quaystead --help“ zeigt alle Befehle.</source>
        <translation>Okno wymaga sesji graficznej (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY). Bez okna: „quaystead --help” pokazuje wszystkie polecenia.</translation>
    </message>
    <message>
        <source>Der Wert %1 ist zweimal angegeben.</source>
        <translation>Wartość %1 podano dwa razy.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ durch die aktuellen Werte ersetzt.</source>
        <translation>Ustawienie „%1” zastąpiono bieżącymi wartościami.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht ein Argument.</source>
        <translation>„preset %1” wymaga jednego argumentu.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht %2 Argumente.</source>
        <translation>„preset %1” wymaga %2 argumentów.</translation>
    </message>
    <message>
        <source>Ersetzt: %1</source>
        <translation>Zastąpiono: %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>NAME=WERT...</source>
        <translation>NAZWA=WARTOŚĆ...</translation>
    </message>
    <message>
        <source>NAME...|--all</source>
        <translation>NAZWA...|--all</translation>
    </message>
    <message>
        <source>list|save NAME|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|delete NAME</source>
        <translation>list|save NAZWA|apply NAZWA|PLIK [--dry-run]|export NAZWA PLIK|import PLIK|delete NAZWA</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>POLECENIE</translation>
    </message>
    <message>
        <source>Eine Option „%1“ gibt es nicht.</source>
        <translation>Nie ma opcji „%1”.</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Der Ordner für die Demo kann nicht angelegt werden: %1</source>
        <translation>Nie można utworzyć folderu dema: %1</translation>
    </message>
    <message>
        <source>Quaystead – Demo auf einem Beispielspielordner (Ihr Spiel bleibt unberührt)</source>
        <translation>Quaystead – demo na przykładowym folderze gry (twoja gra pozostaje nietknięta)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Die eingebettete Datei „%1“ fehlt im Programm.</source>
        <translation>W programie brakuje wbudowanego pliku „%1”.</translation>
    </message>
    <message>
        <source>Der Pfad „%1“ kann in keinem Menüeintrag stehen.</source>
        <translation>Ścieżka „%1” nie może znaleźć się w żadnym wpisie menu.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>Nie można usunąć pliku „%1”.</translation>
    </message>
    <message>
        <source>Einen Menüeintrag für den Benutzer legt nur das Linux-Programm an.</source>
        <translation>Wpis menu dla użytkownika tworzy tylko program dla Linuksa.</translation>
    </message>
</context>
<context>
    <name>GoodsControlPanel</name>
    <message>
        <source>Lagerkapazität Kontore</source>
        <translation>Pojemność kantorów</translation>
    </message>
    <message>
        <source>Laderampen</source>
        <translation>Rampy załadunkowe</translation>
    </message>
    <message>
        <source>Pierladegeschwindigkeit  </source>
        <translation>Szybkość załadunku na molo</translation>
    </message>
    <message>
        <source>Lagerkapazität Warendepots</source>
        <translation>Pojemność magazynów</translation>
    </message>
    <message>
        <source>Lagerkapazität Öldepots</source>
        <translation>Pojemność magazynów ropy</translation>
    </message>
    <message>
        <source>Lagerkapazität Ölhäfen</source>
        <translation>Pojemność portów naftowych</translation>
    </message>
    <message>
        <source>Hafenbaubereich</source>
        <translation>Obszar zabudowy portu</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logistyka towarów</translation>
    </message>
</context>
<context>
    <name>ItemBuildingPanel</name>
    <message>
        <source>Handelskammer</source>
        <translation>Związek zawodowy</translation>
    </message>
    <message>
        <source>Rathaus</source>
        <translation>Ratusz</translation>
    </message>
    <message>
        <source>Hafenmeisterei</source>
        <translation>Kapitanat portu</translation>
    </message>
    <message>
        <source>Quartier</source>
        <translation>Schronisko</translation>
    </message>
    <message>
        <source>RathausItems</source>
        <translation>Przedmioty ratusza</translation>
    </message>
    <message>
        <source>Itemgebäude</source>
        <translation>Budynki z przedmiotami</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Inselweit</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>verwendbare Items</source>
        <translation>dozwolone przedmioty</translation>
    </message>
</context>
<context>
    <name>ProgramServices</name>
    <message>
        <source>Das Vorlagenarchiv fehlt im Programm.</source>
        <translation>W programie brakuje archiwum szablonu.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>Nie można usunąć pliku „%1”.</translation>
    </message>
    <message>
        <source>Programmabbruch</source>
        <translation>Przerwanie programu</translation>
    </message>
    <message>
        <source>Das Programm &lt;Quaystead&gt; läuft bereits!</source>
        <translation>Program &lt;Quaystead&gt; jest już uruchomiony!</translation>
    </message>
    <message>
        <source>Die Anzeigeschriftart wurde geändert.</source>
        <translation>Czcionka wyświetlania została zastąpiona.</translation>
    </message>
    <message>
        <source>Im Programmordner steht ein Ordner „%1“, der nicht gelöscht werden kann; er verhindert das Entpacken der Vorlage. Bitte den Ordner löschen oder umbenennen.</source>
        <translation>W folderze programu jest folder „%1”, którego nie można usunąć; uniemożliwia on rozpakowanie szablonu. Usuń ten folder lub zmień jego nazwę.</translation>
    </message>
    <message>
        <source>Das Vorlagenarchiv enthält keinen Ordner XMLG.</source>
        <translation>Archiwum szablonu nie zawiera folderu XMLG.</translation>
    </message>
    <message>
        <source>Quaystead darf in seinem Ordner „%1“ nicht schreiben. Seine Dateien (der Ordner XMLG mit den Einstellungen) liegen deshalb in „%2“.</source>
        <translation>Quaystead nie może zapisywać w swoim folderze „%1”. Dlatego jego pliki (folder XMLG z ustawieniami) znajdują się w „%2”.</translation>
    </message>
</context>
<context>
    <name>PublicServicePanel</name>
    <message>
        <source>Marktplatz AW</source>
        <translation>Targowisko SŚ</translation>
    </message>
    <message>
        <source>Marktplatz NW</source>
        <translation>Targowisko NŚ</translation>
    </message>
    <message>
        <source>Bazaar Afrika</source>
        <translation>Bazar Afryka</translation>
    </message>
    <message>
        <source>Wirtshaus</source>
        <translation>Gospoda</translation>
    </message>
    <message>
        <source>Kirche</source>
        <translation>Kościół</translation>
    </message>
    <message>
        <source>Schule</source>
        <translation>Szkoła</translation>
    </message>
    <message>
        <source>Varieté</source>
        <translation>Teatr rewiowy</translation>
    </message>
    <message>
        <source>Universität</source>
        <translation>Uniwersytet</translation>
    </message>
    <message>
        <source>Clubhaus</source>
        <translation>Klub dżentelmenów</translation>
    </message>
    <message>
        <source>Bankhaus</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Funkturm</source>
        <translation>Wieża radiowa</translation>
    </message>
    <message>
        <source>Palast</source>
        <translation>Pałac</translation>
    </message>
    <message>
        <source>Kaufhaus</source>
        <translation>Dom towarowy</translation>
    </message>
    <message>
        <source>Drogerie</source>
        <translation>Drogeria</translation>
    </message>
    <message>
        <source>Einrichtungshaus</source>
        <translation>Sklep meblowy</translation>
    </message>
    <message>
        <source>Kapelle</source>
        <translation>Kaplica</translation>
    </message>
    <message>
        <source>Boxkampfarena</source>
        <translation>Arena bokserska</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Estrada</translation>
    </message>
    <message>
        <source>Kloster</source>
        <translation>Klasztor</translation>
    </message>
    <message>
        <source>Kantine</source>
        <translation>Stołówka</translation>
    </message>
    <message>
        <source>Samba Schule</source>
        <translation>Szkoła samby</translation>
    </message>
    <message>
        <source>Strand</source>
        <translation>Plaża</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>Kraftwerke</source>
        <translation>Elektrownie</translation>
    </message>
    <message>
        <source>Heizofen</source>
        <translation>Piecyk</translation>
    </message>
    <message>
        <source>Poststelle</source>
        <translation>Urząd pocztowy</translation>
    </message>
    <message>
        <source>Postamt</source>
        <translation>Poczta główna</translation>
    </message>
    <message>
        <source>Briefkasten</source>
        <translation>Skrzynka pocztowa</translation>
    </message>
    <message>
        <source>Raffinerie AW</source>
        <translation>Rafineria SŚ</translation>
    </message>
    <message>
        <source>Raffinerie NW</source>
        <translation>Rafineria NŚ</translation>
    </message>
    <message>
        <source>Speicherstadt</source>
        <translation>Doki</translation>
    </message>
    <message>
        <source>Wasserpumpe</source>
        <translation>Pompa wodna</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Zasięg wpływu budynków</translation>
    </message>
    <message>
        <source>für alle Gebäude auf </source>
        <translation>dla wszystkich: </translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Die Datei „%1“ ist nicht in gültigem UTF-8 geschrieben (Zeile %2, Spalte %3).</source>
        <translation>Plik „%1” nie jest zapisany w poprawnym UTF-8 (wiersz %2, kolumna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile %2, Spalte %3).</source>
        <translation>Plik „%1” zawiera znak niedozwolony w XML (wiersz %2, kolumna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist tiefer verschachtelt, als ein solches Dokument sein kann (Zeile %2, Spalte %3).</source>
        <translation>Plik „%1” jest zagnieżdżony głębiej, niż może być taki dokument (wiersz %2, kolumna %3).</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht dafür nicht aus. Bitte schließen Sie andere Programme und versuchen Sie es noch einmal.</source>
        <translation>Za mało pamięci. Zamknij inne programy i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Itemgebäude</source>
        <translation>Budynki z przedmiotami</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Zasięg wpływu budynków</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logistyka towarów</translation>
    </message>
    <message>
        <source>Der Start wurde vor dem Laden abgebrochen.</source>
        <translation>Uruchamianie przerwano przed wczytaniem wartości.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Dokument: „%1“</source>
        <translation>Błędny dokument: „%1”</translation>
    </message>
    <message>
        <source>Nicht geladen: %1.</source>
        <translation>Nie wczytano: %1.</translation>
    </message>
    <message>
        <source>Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Te sekcje pozostają zablokowane; nic nie zostanie zapisane ani nie powstanie żadna modyfikacja.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation>Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Niczego nie zapisano i nie utworzono modyfikacji.</translation>
    </message>
    <message>
        <source>Die Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich laden; es wurde nichts gespeichert.</source>
        <translation>Szablon rozpakowano ponownie, ale nie wszystkie wartości dało się wczytać; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.</source>
        <translation>„Przywróć wszystko” przywraca wartości gry.</translation>
    </message>
    <message>
        <source>Der Mods-Ordner des Spiels ist nicht bekannt, weil der Start abgebrochen wurde; es wurde keine Modifikation erzeugt. Bitte das Programm neu starten.</source>
        <translation>Folder modów gry jest nieznany, bo uruchamianie przerwano; nie utworzono modyfikacji. Uruchom program ponownie.</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 wurde nicht gefunden: weder der Eintrag des Programms noch die Schlüssel des Spiels oder die Verzeichnisse der Spieleplattformen nennen seinen Ordner. Bitte das Programm einmal mit Fenster starten und den Ordner wählen oder GameLocation im Eintrag setzen.</source>
        <translation>Nie znaleziono Anno 1800: ani wpis programu, ani klucze gry, ani foldery platform z grami nie wskazują jego folderu. Uruchom raz program z oknem i wybierz folder albo ustaw GameLocation we wpisie.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht zurückgesetzt.</source>
        <translation>Ustawienia nie zostały przywrócone.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden.</source>
        <translation>Nie udało się usunąć folderu „%1”.</translation>
    </message>
    <message>
        <source>Alles bereits Gelöschte wurde wiederhergestellt; der Ordner ist wie vorher. %1</source>
        <translation>Wszystko, co już usunięto, przywrócono; folder jest taki jak wcześniej. %1</translation>
    </message>
    <message>
        <source>Die Vorlage konnte nicht entpackt werden.</source>
        <translation>Nie udało się rozpakować szablonu.</translation>
    </message>
    <message>
        <source>Der bisherige Vorlagenordner wurde wiederhergestellt. %1</source>
        <translation>Przywrócono poprzedni folder szablonu. %1</translation>
    </message>
    <message>
        <source>Eine Voreinstellung „%1“ gibt es nicht.</source>
        <translation>Nie ma ustawienia „%1”.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: 1 bis %2 Zeichen, ohne &lt; &gt; : &quot; / \ | ? * und Steuerzeichen, ohne Punkt oder Leerzeichen am Anfang oder Ende.</source>
        <translation>„%1” nie może być nazwą ustawienia: od 1 do %2 znaków, bez &lt; &gt; : &quot; / \ | ? * i znaków sterujących, bez kropki ani spacji na początku lub końcu.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch gelöscht werden.</source>
        <translation>Ustawienie „%1” jest wbudowane i nie można go nadpisać ani usunąć.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: Windows hält ihn für ein Gerät frei (wie CON, PRN, AUX, NUL, COM1 und LPT1).</source>
        <translation>„%1” nie może być nazwą ustawienia: Windows zastrzega ją dla urządzenia (jak CON, PRN, AUX, NUL, COM1 i LPT1).</translation>
    </message>
</context>
<context>
    <name>environment</name>
    <message>
        <source>Programmstartfehler</source>
        <translation>Błąd uruchamiania</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 kann nicht gefunden werden<byte value="xd"/>Wählen Sie aus der Liste das Hauptverzeichnis des Spiels Anno 1800 aus.<byte value="xd"/></source>
        <translation>Nie można znaleźć gry Anno 1800<byte value="xd"/>Wybierz z listy folder główny gry Anno 1800.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.<byte value="xd"/><byte value="xd"/>Starten Sie das Programm erneut und wählen Sie<byte value="xd"/>einen anderen Pfad aus</source>
        <translation>Podany folder nie jest folderem gry.<byte value="xd"/><byte value="xd"/>Uruchom program ponownie i wybierz<byte value="xd"/>inną ścieżkę</translation>
    </message>
    <message>
        <source>Der Mod-Ordner „%1“ kann nicht angelegt werden: Der Pfad ist ungültig, oder sein Laufwerk ist nicht vorhanden.</source>
        <translation>Nie można utworzyć folderu modów „%1”: ścieżka jest nieprawidłowa albo jej dysk nie istnieje.</translation>
    </message>
</context>
<context>
    <name>gamedata</name>
    <message>
        <source>Die Spielarchive enthalten keine Asset-Daten (assets.xml).</source>
        <translation>Archiwa gry nie zawierają danych zasobów (assets.xml).</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ ist beschädigt: %2.</source>
        <translation>Archiwum gry „%1” jest uszkodzone: %2.</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht vollständig lesen.</source>
        <translation>Nie można w całości odczytać archiwum gry „%1”.</translation>
    </message>
    <message>
        <source>%1 hat widersprüchliche Größen</source>
        <translation>%1 ma sprzeczne rozmiary</translation>
    </message>
    <message>
        <source>Der Speicher reicht zum Entpacken des Spielarchivs nicht.</source>
        <translation>Za mało pamięci, by rozpakować archiwum gry.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entpacken</source>
        <translation>nie można rozpakować: %1</translation>
    </message>
    <message>
        <source>%1 ist entpackt größer als angegeben</source>
        <translation>%1 po rozpakowaniu jest większy, niż podano</translation>
    </message>
    <message>
        <source>%1 endet vorzeitig</source>
        <translation>%1 kończy się przedwcześnie</translation>
    </message>
    <message>
        <source>%1 ist entpackt kleiner als angegeben</source>
        <translation>%1 po rozpakowaniu jest mniejszy, niż podano</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1</source>
        <translation>spis bloku %1</translation>
    </message>
    <message>
        <source>die Datei „%1“</source>
        <translation>plik „%1”</translation>
    </message>
    <message>
        <source>der Dateikopf ist unvollständig</source>
        <translation>nagłówek pliku jest niekompletny</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“.</source>
        <translation>Plik „%1” nie jest archiwum gry w formacie „Resource File V2.2”.</translation>
    </message>
    <message>
        <source>Block %1 liegt außerhalb der Datei</source>
        <translation>blok %1 leży poza plikiem</translation>
    </message>
    <message>
        <source>die Blockkette läuft im Kreis (Block %1)</source>
        <translation>łańcuch bloków zapętla się (blok %1)</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat eine falsche Größe</source>
        <translation>spis bloku %1 ma błędny rozmiar</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 liegt außerhalb der Datei</source>
        <translation>spis bloku %1 leży poza plikiem</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat widersprüchliche Größen</source>
        <translation>spis bloku %1 ma sprzeczne rozmiary</translation>
    </message>
    <message>
        <source>die Daten von Block %1 liegen außerhalb der Datei</source>
        <translation>dane bloku %1 leżą poza plikiem</translation>
    </message>
    <message>
        <source>die Daten von Block %1 haben widersprüchliche Größen</source>
        <translation>dane bloku %1 mają sprzeczne rozmiary</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb ihres Blocks</source>
        <translation>plik „%1” w bloku %2 wychodzi poza swój blok</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb der Datei</source>
        <translation>plik „%1” w bloku %2 leży poza plikiem</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 hat widersprüchliche Größen</source>
        <translation>plik „%1” w bloku %2 ma sprzeczne rozmiary</translation>
    </message>
    <message>
        <source>Die Spielwerte lassen sich nicht in „%1“ speichern. %2</source>
        <translation>Nie można zapisać wartości gry w „%1”. %2</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht öffnen. %2</source>
        <translation>Nie można otworzyć archiwum gry „%1”. %2</translation>
    </message>
    <message>
        <source>Die Spieltexte „%1“ sind beschädigt.</source>
        <translation>Teksty gry „%1” są uszkodzone.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert.</source>
        <translation>Wartości nie zostały wczytane w całości; nic nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 keine ganze Zahl.</source>
        <translation>„%1” nie jest liczbą całkowitą dla %2.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen, nicht %4.</source>
        <translation>%1 musi leżeć między %2 a %3, nie %4.</translation>
    </message>
    <message>
        <source>%1 ist „yes“ oder „no“, nicht „%2“.</source>
        <translation>%1 to „yes” albo „no”, nie „%2”.</translation>
    </message>
    <message>
        <source>„%1“ in %2 ist keines der Itemgebäude %3.</source>
        <translation>„%1” w %2 nie jest żadnym z budynków z przedmiotami %3.</translation>
    </message>
    <message>
        <source>Einen Wert „%1“ gibt es nicht.</source>
        <translation>Nie ma wartości „%1”.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wurde nicht übernommen: %2</source>
        <translation>Nie zastosowano ustawienia „%1”: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Plik jest większy niż %1 bajtów.</translation>
    </message>
    <message>
        <source>Sie ist kein gültiges XML-Dokument (Zeile %1, Spalte %2).</source>
        <translation>Nie jest to prawidłowy dokument XML (wiersz %1, kolumna %2).</translation>
    </message>
    <message>
        <source>Ihr Wurzelelement ist nicht „%1“.</source>
        <translation>Jego elementem głównym nie jest „%1”.</translation>
    </message>
    <message>
        <source>Das Format „%1“ ist keine Formatnummer.</source>
        <translation>Format „%1” nie jest numerem formatu.</translation>
    </message>
    <message>
        <source>Text außerhalb eines Werts.</source>
        <translation>Tekst poza wartością.</translation>
    </message>
    <message>
        <source>Ein Element „%1“ gehört nicht in eine Voreinstellung.</source>
        <translation>Element „%1” nie należy do ustawienia.</translation>
    </message>
    <message>
        <source>Ein Wert ohne Namen.</source>
        <translation>Wartość bez nazwy.</translation>
    </message>
    <message>
        <source>Der Wert %1 steht zweimal darin.</source>
        <translation>Wartość %1 występuje dwa razy.</translation>
    </message>
    <message>
        <source>Die Voreinstellung stammt von der neueren Version %1 und enthält Werte, die diese Version nicht kennt; sie wurden ausgelassen: %2</source>
        <translation>Ustawienie pochodzi z nowszej wersji %1 i zawiera wartości, których ta wersja nie zna; pominięto je: %2</translation>
    </message>
    <message>
        <source>Die Voreinstellung enthält Werte, die Quaystead nicht kennt; sie wurden ausgelassen: %1</source>
        <translation>Ustawienie zawiera wartości, których Quaystead nie zna; pominięto je: %1</translation>
    </message>
</context>
<context>
    <name>modgen</name>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>W miejscu folderu „%1” jest dowiązanie. Quaystead za nim nie podąża; usuń je.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ konnte nicht gelöscht werden.</source>
        <translation>Nie udało się usunąć dowiązania „%1”.</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht entfernt werden. %2</source>
        <translation>Nie udało się usunąć modyfikacji „%1”. %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelöscht werden.</source>
        <translation>Nie udało się usunąć pliku „%1”.</translation>
    </message>
    <message>
        <source>Der Text ist kein XML-Dokument mit dem Element ModOps.</source>
        <translation>Tekst nie jest dokumentem XML z elementem ModOps.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ der Modifikation ist beschädigt: %2</source>
        <translation>Plik modyfikacji „%1” jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Nie udało się zapisać modyfikacji „%1”: %2</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Nie udało się utworzyć folderu „%1”: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 Bytes.</source>
        <translation>Jest większy niż %1 B.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>Nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>W miejscu folderu „%1” jest dowiązanie. Quaystead za nim nie podąża; usuń je.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei.</source>
        <translation>Nie udało się utworzyć folderu „%1”: w jego miejscu jest plik.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht in „%2“ umbenannt werden: %3</source>
        <translation>Nie udało się zmienić nazwy „%1” na „%2”: %3</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort nichts; bitte entfernen Sie es.</source>
        <translation>W miejscu folderu „%1” jest coś innego niż folder. Quaystead niczego tam nie zastępuje; usuń to.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht mit „%2“ getauscht werden: %3</source>
        <translation>Nie udało się zamienić „%1” z „%2”: %3</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden.</source>
        <translation>Nie udało się ustalić nazwy logowania użytkownika (identyfikator %1).</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2.</source>
        <translation>Nie udało się ustalić nazwy logowania użytkownika (identyfikator %1): %2.</translation>
    </message>
    <message>
        <source>Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar.</source>
        <translation>Ustawienia regionalne daty i godziny są niedostępne.</translation>
    </message>
    <message>
        <source>Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3</source>
        <translation>Nie udało się przenieść nieczytelnego pliku rejestru „%1” do „%2”: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet.</source>
        <translation>Klucz rejestru „%1” jest otwarty tylko do odczytu.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht geschrieben werden.</source>
        <translation>Klucz rejestru „%1” jest otwarty tylko do odczytu; nie można zapisać wartości „%2”.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht gelöscht werden.</source>
        <translation>Klucz rejestru „%1” jest otwarty tylko do odczytu; nie można usunąć wartości „%2”.</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: Der Ordner „%1“ gehört nicht allein dem Benutzer.</source>
        <translation>Nie można utworzyć blokady przed drugim uruchomieniem programu: folder „%1” nie należy wyłącznie do użytkownika.</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2</source>
        <translation>Nie można utworzyć pliku blokady „%1” przed drugim uruchomieniem programu: %2</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Błąd %1</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1</source>
        <translation>Nie udało się przedstawić daty i godziny według ustawień regionalnych: %1</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden.</source>
        <translation>Nie udało się ustalić nazwy logowania użytkownika.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1.</source>
        <translation>Nie udało się ustalić nazwy logowania użytkownika: %1.</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1</source>
        <translation>Nie udało się przeliczyć daty i godziny na czas lokalny: %1</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Nie udało się utworzyć klucza rejestru „%1”: %2</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht geschrieben werden: %3</source>
        <translation>Nie udało się zapisać wartości „%1” w kluczu rejestru „%2”: %3</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht gelöscht werden: %3</source>
        <translation>Nie udało się usunąć wartości „%1” z klucza rejestru „%2”: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ benennt keinen Schlüssel.</source>
        <translation>Klucz rejestru „%1” nie wskazuje żadnego klucza.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht gelöscht werden: %2</source>
        <translation>Nie udało się usunąć klucza rejestru „%1”: %2</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1</source>
        <translation>Nie można utworzyć blokady przed drugim uruchomieniem programu: %1</translation>
    </message>
    <message>
        <source>Die Versionsangaben des Programms können nicht gelesen werden: %1</source>
        <translation>Nie można odczytać informacji o wersji programu: %1</translation>
    </message>
    <message>
        <source>Sie endet vor Byte %1.</source>
        <translation>Kończy się przed bajtem %1.</translation>
    </message>
    <message>
        <source>Der Ordner für lokale Anwendungsdaten ist unbekannt.</source>
        <translation>Folder lokalnych danych aplikacji jest nieznany.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation>Nie znaleziono pliku ani folderu.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>Brak uprawnień.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Na dysku nie ma już wolnego miejsca.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Dysk jest chroniony przed zapisem.</translation>
    </message>
    <message>
        <source>Dort steht ein Ordner.</source>
        <translation>W tym miejscu znajduje się folder.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Część ścieżki nie jest folderem.</translation>
    </message>
    <message>
        <source>Dort steht schon eine Datei oder ein Ordner.</source>
        <translation>Znajduje się tam już plik lub folder.</translation>
    </message>
    <message>
        <source>Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?).</source>
        <translation>Ścieżka prowadzi przez zbyt wiele dowiązań (pętla?).</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Nazwa lub ścieżka jest za długa.</translation>
    </message>
</context>
<context>
    <name>quaystead::GameValuesSource</name>
    <message>
        <source>Spielwerte werden gelesen: %1 %</source>
        <translation>Wczytywanie wartości gry: %1 %</translation>
    </message>
    <message>
        <source>Spielwerte: %1 gelesen, gilt nach dem Speichern</source>
        <translation>Wartości gry: wczytano %1, obowiązują po zapisie</translation>
    </message>
    <message>
        <source>Spielwerte: installiertes Spiel (%1)</source>
        <translation>Wartości gry: zainstalowana gra (%1)</translation>
    </message>
    <message>
        <source>Spielwerte: mitgeliefert</source>
        <translation>Wartości gry: dołączone do Quaystead</translation>
    </message>
    <message>
        <source>Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)</source>
        <translation>W zainstalowanej grze od %1 do %2 zależnie od budynku; porównanie z pierwszym (GUID %3)</translation>
    </message>
</context>
<context>
    <name>quaystead::InfoForm</name>
    <message>
        <source>Anleitung</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Die Anleitung konnte nicht gelesen werden:
%1</source>
        <translation>Nie udało się odczytać instrukcji:
%1</translation>
    </message>
    <message>
        <source>Die Anleitung „%1“ konnte nicht gelesen werden.</source>
        <translation>Nie udało się odczytać instrukcji „%1”.</translation>
    </message>
    <message>
        <source>Protokoll für Fehlerberichte: %1</source>
        <translation>Dziennik do zgłoszeń błędów: %1</translation>
    </message>
</context>
<context>
    <name>quaystead::MainForm</name>
    <message>
        <source>Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten Spielstart.</source>
        <translation>Gra jest uruchomiona. Zmiany w modyfikacjach zadziałają dopiero po ponownym uruchomieniu gry.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen</source>
        <translation>Przywróć wszystkie ustawienia</translation>
    </message>
    <message>
        <source><byte value="xd"/>Diese Aktion setzt alle Einstellungen auf die <byte value="xd"/>Standardwerte des Spiels zurück.<byte value="xd"/></source>
        <translation><byte value="xd"/>Ta czynność przywraca wszystkie ustawienia do <byte value="xd"/>domyślnych wartości gry.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Ustawienia niezapisane</translation>
    </message>
    <message>
        <source><byte value="xd"/>Es wurden gegenüber der letzten Speicherung Änderungen vorgenommen.<byte value="xd"/><byte value="xd"/>Beenden verwirft die gemachten Änderungen und beendet das Programm.<byte value="xd"/></source>
        <translation><byte value="xd"/>Od ostatniego zapisu wprowadzono zmiany.<byte value="xd"/><byte value="xd"/>Zakończ odrzuca wprowadzone zmiany i zamyka program.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Przywróć wszystko</translation>
    </message>
    <message>
        <source>Modifikationen speichern</source>
        <translation>Zapisz modyfikacje</translation>
    </message>
    <message>
        <source>Modifikation erzeugen</source>
        <translation>Utwórz modyfikację</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Prüfung der Modifikation</source>
        <translation>Sprawdzanie modyfikacji</translation>
    </message>
    <message>
        <source>Diese Änderungen findet das Spiel nicht: %1</source>
        <translation>Gra nie znajdzie tych zmian: %1</translation>
    </message>
    <message>
        <source>Trotzdem schreiben</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message>
        <source>Meldungen des Spiels zur Modifikation anzeigen</source>
        <translation>Pokaż komunikaty gry o modyfikacji</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: ein geänderter Wert in „%1“.</source>
        <translation>Zapisano modyfikację: jedna zmieniona wartość w „%1”.</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: %1 geänderte Werte in „%2“.</source>
        <translation>Zapisano modyfikację w „%2”; zmienione wartości: %1.</translation>
    </message>
    <message>
        <source>Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Brak zmian: modyfikację usunięto. Gra używa własnych wartości.</translation>
    </message>
    <message>
        <source>Keine Änderungen: es gibt keine Modifikation zu schreiben. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Brak zmian: nie ma modyfikacji do zapisania. Gra używa własnych wartości.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in<byte value="xd"/>„%1“.<byte value="xd"/>Das Spiel lädt von zwei Kopien nur die mit der höheren Version und verwendet dann vielleicht deren Werte. Quaystead lässt diese Kopie unverändert; löschen Sie sie selbst, wenn das Spiel die Werte dieses Fensters verwenden soll.</source>
        <translation>Starsza kopia modyfikacji leży w<byte value="xd"/>„%1”.<byte value="xd"/>Z dwóch kopii gra wczytuje tylko tę o wyższej wersji i może wtedy użyć jej wartości. Quaystead zostawia tę kopię bez zmian; usuń ją sam, jeśli gra ma używać wartości z tego okna.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart, damit das Spiel die Modifikation neu liest.</source>
        <translation>Nie udało się usunąć pamięci podręcznej modloadera<byte value="xd"/>„%1”.<byte value="xd"/>Usuń ją przed następnym uruchomieniem gry, aby gra odczytała modyfikację od nowa.</translation>
    </message>
    <message>
        <source>Vom Spiel geladen</source>
        <translation>Wczytana przez grę</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, 1 Warnung</source>
        <translation>Wczytana przez grę, 1 ostrzeżenie</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, %1 Warnungen</source>
        <translation>Wczytana przez grę, ostrzeżenia: %1</translation>
    </message>
    <message>
        <source>Nicht geladen</source>
        <translation>Nie wczytano</translation>
    </message>
    <message>
        <source>Das Protokoll des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>nennt diese Modifikation nicht: das Spiel hat sie beim letzten Start nicht geladen.</source>
        <translation>Dziennik modloadera<byte value="xd"/>„%1”<byte value="xd"/>nie wymienia tej modyfikacji: gra nie wczytała jej przy ostatnim uruchomieniu.</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen</source>
        <translation>… i pozostałe wiersze: %1</translation>
    </message>
    <message>
        <source>Zeilen zu dieser Modifikation aus<byte value="xd"/>„%1“:</source>
        <translation>Wiersze o tej modyfikacji z<byte value="xd"/>„%1”:</translation>
    </message>
    <message>
        <source>Meldungen des Spiels</source>
        <translation>Komunikaty gry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Koop-Code: %1</source>
        <translation>Kod co-op: %1</translation>
    </message>
    <message>
        <source>Nicht geladen: 1 Fehler</source>
        <translation>Nie wczytano: 1 błąd</translation>
    </message>
    <message>
        <source>Nicht geladen: %1 Fehler</source>
        <translation>Nie wczytano, błędy: %1</translation>
    </message>
    <message>
        <source>Vom Spieler abgeschaltet</source>
        <translation>Wyłączona przez gracza</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Aktuelle Werte speichern …</source>
        <translation>Zapisz bieżące wartości …</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Importieren …</source>
        <translation>Importuj …</translation>
    </message>
    <message>
        <source>Spielwerte</source>
        <translation>Wartości gry</translation>
    </message>
    <message>
        <source>für alle Gebäude verwenden</source>
        <translation>użyj dla wszystkich budynków</translation>
    </message>
    <message>
        <source>Voreinstellungen lassen sich erst nutzen, wenn alle Werte geladen sind.</source>
        <translation>Z ustawień można korzystać dopiero po wczytaniu wszystkich wartości.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ändert keinen Wert.</source>
        <translation>Ustawienie „%1” nie zmienia żadnej wartości.</translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Zastosuj ustawienie</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Zapisz ustawienie</translation>
    </message>
    <message>
        <source>Name der Voreinstellung:</source>
        <translation>Nazwa ustawienia:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ gibt es schon; sie wird durch die aktuellen Werte ersetzt.</source>
        <translation>Ustawienie „%1” już istnieje; zostanie zastąpione bieżącymi wartościami.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Usuń ustawienie</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wird gelöscht.</source>
        <translation>Ustawienie „%1” zostanie usunięte.</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren</source>
        <translation>Eksportuj ustawienie</translation>
    </message>
    <message>
        <source>Voreinstellungen (*.quaystead)</source>
        <translation>Ustawienia (*.quaystead)</translation>
    </message>
    <message>
        <source>Voreinstellung importieren</source>
        <translation>Importuj ustawienie</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ steht jetzt unter „Voreinstellungen“ bereit.</source>
        <translation>Ustawienie „%1” jest teraz dostępne w „Ustawienia”.</translation>
    </message>
    <message>
        <source>Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen.</source>
        <translation>Wartości zmienione od „Utwórz modyfikację”: modyfikacja ma jeszcze poprzednie.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Die Modifikation im Spiel bleibt, wie sie geschrieben ist, <byte value="xd"/>bis Sie „Modifikation erzeugen“ wählen.<byte value="xd"/></source>
        <translation><byte value="xd"/>Modyfikacja w grze pozostaje taka, jak została zapisana, <byte value="xd"/>dopóki nie wybierzesz „Utwórz modyfikację”.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>quaystead::MessageForm</name>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>quaystead::PresetPreviewForm</name>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Zastosuj ustawienie</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ übernehmen</source>
        <translation>Zastosuj ustawienie „%1”</translation>
    </message>
    <message>
        <source>Diese Werte übernehmen? Sie gelten als Änderungen, bis sie gespeichert werden oder die Modifikation erzeugt wird.</source>
        <translation>Zastosować te wartości? Liczą się jako zmiany, dopóki nie zostaną zapisane lub modyfikacja nie zostanie utworzona.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Die Zeile hat kein Attribut an Position %1.</source>
        <translation>Wiersz nie ma atrybutu na pozycji %1.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ hat kein Attribut an Position %2.</source>
        <translation>Wiersz z Type „%1” nie ma atrybutu na pozycji %2.</translation>
    </message>
    <message>
        <source>Die Zeile in der Datei „%1“ hat kein Attribut an Position %2.</source>
        <translation>Wiersz w pliku „%1” nie ma atrybutu na pozycji %2.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ in der Datei „%2“ hat kein Attribut an Position %3.</source>
        <translation>Wiersz z Type „%1” w pliku „%2” nie ma atrybutu na pozycji %3.</translation>
    </message>
    <message>
        <source>Es wurde keine Zeile des Dokuments angegeben.</source>
        <translation>Nie podano żadnego wiersza dokumentu.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden.</source>
        <translation>Nie znaleziono pliku „%1”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein gültiges XML-Dokument (Zeile %2, Spalte %3).</source>
        <translation>Plik „%1” nie jest poprawnym dokumentem XML (wiersz %2, kolumna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält kein Element „Buildings“.</source>
        <translation>Plik „%1” nie zawiera elementu „Buildings”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>Nie udało się zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Type „%2“.</source>
        <translation>W pliku „%1” brakuje wiersza z Type „%2”.</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Pos „%2“.</source>
        <translation>W pliku „%1” brakuje wiersza z Pos „%2”.</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile Nr. %2 mit Type „%3“.</source>
        <translation>W pliku „%1” brakuje wiersza nr %2 z Type „%3”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger boolescher Wert</source>
        <translation>„%1” nie jest poprawną wartością logiczną</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>template</name>
    <message>
        <source>Das Archiv „%1“ kann nicht geöffnet werden: %2</source>
        <translation>Nie można otworzyć archiwum „%1”: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ kann nicht gelesen werden: %2</source>
        <translation>Nie można odczytać archiwum „%1”: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ enthält den Eintrag „%2“, der außerhalb des Programmordners landen würde; es wird nichts entpackt.</source>
        <translation>Archiwum „%1” zawiera wpis „%2”, który trafiłby poza folder programu; niczego nie rozpakowano.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ des Archivs „%2“ ist zu groß; es wird nichts entpackt.</source>
        <translation>Wpis „%1” archiwum „%2” jest za duży; niczego nie rozpakowano.</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ ist beschädigt.</source>
        <translation>Archiwum „%1” jest uszkodzone.</translation>
    </message>
    <message>
        <source>Es ist kein Zip-Archiv.</source>
        <translation>To nie jest archiwum zip.</translation>
    </message>
    <message>
        <source>Es ist beschädigt.</source>
        <translation>Jest uszkodzone.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Brakuje pamięci.</translation>
    </message>
</context>
</TS>
