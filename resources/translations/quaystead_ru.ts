<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt jeden Wert mit Namen, aktuellem Wert, Spielwert, Bereich und ob er abweicht.</source>
        <translation>Показывает каждое значение с именем, текущим значением, значением игры, диапазоном и тем, отличается ли оно.</translation>
    </message>
    <message>
        <source>Setzt Werte und speichert sie.</source>
        <translation>Задаёт значения и сохраняет их.</translation>
    </message>
    <message>
        <source>Setzt Werte auf die des Spiels zurück und speichert sie.</source>
        <translation>Возвращает значения игры и сохраняет их.</translation>
    </message>
    <message>
        <source>Speichert und erzeugt die Modifikation, wie „Modifikation erzeugen“ im Fenster.</source>
        <translation>Сохраняет и создаёт модификацию, как «Создать модификацию» в окне.</translation>
    </message>
    <message>
        <source>Prüft Dokumente, Vorlagenordner, Spielordner, die Änderungen gegen das installierte Spiel und das Urteil des Mod-Loaders; eine Zeile je Befund.</source>
        <translation>Проверяет документы, папку шаблона, папку игры, изменения относительно установленной игры и вердикт загрузчика модов; одна строка на результат.</translation>
    </message>
    <message>
        <source>Sprache der Ausgabe: %1.</source>
        <translation>Язык вывода: %1.</translation>
    </message>
    <message>
        <source>Quaystead ohne Fenster. Ohne Befehl öffnet sich das Fenster; „demo“ öffnet es auf einem Beispielspielordner.

Befehle:</source>
        <translation>Quaystead без окна. Без команды открывается окно; «demo» открывает его на папке игры-примера.

Команды:</translation>
    </message>
    <message>
        <source>
Exit-Status: 0 Erfolg, 1 ein Fehler, den die Ausgabe erklärt, 2 falscher Aufruf.</source>
        <translation>
Код выхода: 0 успех, 1 ошибка, которую объясняет вывод, 2 неверный вызов.</translation>
    </message>
    <message>
        <source>„quaystead --help“ zeigt alle Befehle.</source>
        <translation>«quaystead --help» показывает все команды.</translation>
    </message>
    <message>
        <source>Der Befehl, siehe oben.</source>
        <translation>Команда, см. выше.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind: %2.</source>
        <translation>Языка «%1» нет; возможны: %2.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl.</source>
        <translation>Не указана команда.</translation>
    </message>
    <message>
        <source>Einen Befehl „%1“ gibt es nicht.</source>
        <translation>Команды «%1» нет.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ kennt die Option --%2 nicht.</source>
        <translation>У команды «%1» нет параметра --%2.</translation>
    </message>
    <message>
        <source>Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts geschrieben. Bitte das Fenster schließen und den Befehl wiederholen.</source>
        <translation>Quaystead запущен (окно или другая команда); ничего не записано. Закройте окно и повторите команду.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in „%1“; das Spiel lädt von zwei Kopien nur die mit der höheren Version. Quaystead lässt sie unverändert.</source>
        <translation>Более старая копия модификации находится в «%1»; из двух копий игра загружает только ту, у которой версия выше. Quaystead оставляет её без изменений.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders „%1“ konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart.</source>
        <translation>Не удалось удалить кэш загрузчика модов «%1». Удалите его до следующего запуска игры.</translation>
    </message>
    <message>
        <source>unbekannt (das Protokoll des Mod-Loaders nennt die Modifikation nicht)</source>
        <translation>неизвестно (журнал загрузчика модов не упоминает модификацию)</translation>
    </message>
    <message>
        <source>aus dem Eintrag des Programms</source>
        <translation>из записи программы</translation>
    </message>
    <message>
        <source>aus dem Registrierungsschlüssel des Spiels</source>
        <translation>из раздела реестра игры</translation>
    </message>
    <message>
        <source>aus dem Schlüssel von Ubisoft Connect</source>
        <translation>из раздела Ubisoft Connect</translation>
    </message>
    <message>
        <source>aus den Verzeichnissen der Spieleplattformen</source>
        <translation>из записей игровых платформ</translation>
    </message>
    <message>
        <source>vom Spieler gewählt</source>
        <translation>выбрана игроком</translation>
    </message>
    <message>
        <source>ok:     </source>
        <translation>ok:     </translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ОШИБКА: </translation>
    </message>
    <message>
        <source>„%1“ nimmt keine Argumente.</source>
        <translation>«%1» не принимает аргументов.</translation>
    </message>
    <message>
        <source>create-mod: auch Änderungen schreiben, die das installierte Spiel nicht findet.</source>
        <translation>create-mod: записать и изменения, которые установленная игра не найдёт.</translation>
    </message>
    <message>
        <source>Die Werte sind gespeichert, die Modifikation wurde nicht geschrieben; --write-anyway schreibt sie trotzdem.</source>
        <translation>Значения сохранены, модификация не записана; --write-anyway запишет её всё равно.</translation>
    </message>
    <message>
        <source>Vorlagenordner „%1“</source>
        <translation>Папка шаблона «%1»</translation>
    </message>
    <message>
        <source>%1: geladen</source>
        <translation>%1: загружено</translation>
    </message>
    <message>
        <source>Der Vorlagenordner „%1“ fehlt; der nächste Start oder Befehl, der schreibt, entpackt ihn.</source>
        <translation>Папка шаблона «%1» отсутствует; следующий запуск или следующая записывающая команда распакует её.</translation>
    </message>
    <message>
        <source>Spielordner „%1“</source>
        <translation>Папка игры «%1»</translation>
    </message>
    <message>
        <source>Diese Änderung findet das Spiel nicht: %1</source>
        <translation>Игра не найдёт это изменение: %1</translation>
    </message>
    <message>
        <source>Jede Änderung findet ihr Ziel im Spiel</source>
        <translation>Каждое изменение находит свою цель в игре</translation>
    </message>
    <message>
        <source>Urteil des Mod-Loaders: </source>
        <translation>Вердикт загрузчика модов: </translation>
    </message>
    <message>
        <source>Spielordner: %1 (%2)</source>
        <translation>Папка игры: %1 (%2)</translation>
    </message>
    <message>
        <source>Mods-Ordner: %1</source>
        <translation>Папка модов: %1</translation>
    </message>
    <message>
        <source>Modifikation: vorhanden, „%1“</source>
        <translation>Модификация: есть, «%1»</translation>
    </message>
    <message>
        <source>Modifikation: keine</source>
        <translation>Модификация: нет</translation>
    </message>
    <message>
        <source>Spiel: läuft</source>
        <translation>Игра: запущена</translation>
    </message>
    <message>
        <source>Spiel: läuft nicht</source>
        <translation>Игра: не запущена</translation>
    </message>
    <message>
        <source>Kein Wert hat sich geändert; gespeichert.</source>
        <translation>Ни одно значение не изменилось; сохранено.</translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Spielwert</source>
        <translation>Значение игры</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Abweichend</source>
        <translation>Отличается</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>да</translation>
    </message>
    <message>
        <source>Es wurde nichts geschrieben.</source>
        <translation>Ничего не записано.</translation>
    </message>
    <message>
        <source>values: als JSON, für Skripte.</source>
        <translation>values: в формате JSON, для скриптов.</translation>
    </message>
    <message>
        <source>reset: jeden Wert zurücksetzen.</source>
        <translation>reset: вернуть каждое значение.</translation>
    </message>
    <message>
        <source>„set“ braucht mindestens ein NAME=WERT.</source>
        <translation>«set» требует хотя бы одного ИМЯ=ЗНАЧЕНИЕ.</translation>
    </message>
    <message>
        <source>„%1“ hat nicht die Form NAME=WERT.</source>
        <translation>«%1» не имеет вида ИМЯ=ЗНАЧЕНИЕ.</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all, nicht beides.</source>
        <translation>«reset» требует имён или --all, но не того и другого.</translation>
    </message>
    <message>
        <source>Voreinstellungen: auflisten, die aktuellen Werte speichern, übernehmen und speichern (mit --dry-run nur zeigen), exportieren, importieren, löschen.</source>
        <translation>Наборы настроек: вывести список, сохранить текущие значения, применить и сохранить (с --dry-run только показать), экспорт, импорт, удаление.</translation>
    </message>
    <message>
        <source>Probelauf: es wurde nichts geschrieben.</source>
        <translation>Пробный запуск: ничего не записано.</translation>
    </message>
    <message>
        <source>preset apply: nur zeigen, was sich ändern würde.</source>
        <translation>preset apply: только показать, что изменится.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ gespeichert.</source>
        <translation>Набор настроек «%1» сохранён.</translation>
    </message>
    <message>
        <source>„preset“ braucht list, save NAME, apply NAME|DATEI, export NAME DATEI, import DATEI oder delete NAME.</source>
        <translation>«preset» требует list, save ИМЯ, apply ИМЯ|ФАЙЛ, export ИМЯ ФАЙЛ, import ФАЙЛ или delete ИМЯ.</translation>
    </message>
    <message>
        <source>Zeigt Spielordner, Modifikation, ob das Spiel läuft, und das Protokoll.</source>
        <translation>Показывает папку игры, мод, запущена ли игра, и журнал.</translation>
    </message>
    <message>
        <source>Legt für den angemeldeten Benutzer den Menüeintrag und das Symbol an, die dieses Programm starten (für das portable Linux-Programm).</source>
        <translation>Создаёт для вошедшего пользователя пункт меню и значок, запускающие эту программу (для переносимой программы для Linux).</translation>
    </message>
    <message>
        <source>Entfernt den Menüeintrag und das Symbol wieder.</source>
        <translation>Снова удаляет пункт меню и значок.</translation>
    </message>
    <message>
        <source>Protokoll: %1</source>
        <translation>Журнал: %1</translation>
    </message>
    <message>
        <source>Geschrieben: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <source>Es gibt keinen Menüeintrag von Quaystead.</source>
        <translation>Пункта меню Quaystead нет.</translation>
    </message>
    <message>
        <source>Entfernt: %1</source>
        <translation>Удалено: %1</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all.</source>
        <translation>«reset» требует имён или --all.</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt). Ohne Fenster: „quaystead --help“ zeigt alle Befehle.</source>
        <translation>Окну нужен графический сеанс (не задана ни DISPLAY, ни WAYLAND_DISPLAY). Без окна: «quaystead --help» показывает все команды.</translation>
    </message>
    <message>
        <source>Der Wert %1 ist zweimal angegeben.</source>
        <translation>Значение %1 указано дважды.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ durch die aktuellen Werte ersetzt.</source>
        <translation>Набор настроек «%1» заменён текущими значениями.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht ein Argument.</source>
        <translation>«preset %1» требует один аргумент.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht %2 Argumente.</source>
        <translation>«preset %1» требует аргументов: %2.</translation>
    </message>
    <message>
        <source>Ersetzt: %1</source>
        <translation>Заменено: %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>NAME=WERT...</source>
        <translation>ИМЯ=ЗНАЧЕНИЕ...</translation>
    </message>
    <message>
        <source>NAME...|--all</source>
        <translation>ИМЯ...|--all</translation>
    </message>
    <message>
        <source>list|save NAME|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|delete NAME</source>
        <translation>list|save ИМЯ|apply ИМЯ|ФАЙЛ [--dry-run]|export ИМЯ ФАЙЛ|import ФАЙЛ|delete ИМЯ</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>КОМАНДА</translation>
    </message>
    <message>
        <source>Eine Option „%1“ gibt es nicht.</source>
        <translation>Параметра «%1» нет.</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Der Ordner für die Demo kann nicht angelegt werden: %1</source>
        <translation>Не удаётся создать папку для демо: %1</translation>
    </message>
    <message>
        <source>Quaystead – Demo auf einem Beispielspielordner (Ihr Spiel bleibt unberührt)</source>
        <translation>Quaystead – демо на папке игры-примера (ваша игра не затрагивается)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Die eingebettete Datei „%1“ fehlt im Programm.</source>
        <translation>Во встроенных файлах программы нет «%1».</translation>
    </message>
    <message>
        <source>Der Pfad „%1“ kann in keinem Menüeintrag stehen.</source>
        <translation>Путь «%1» не может стоять в пункте меню.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>Не удаётся удалить файл «%1».</translation>
    </message>
    <message>
        <source>Einen Menüeintrag für den Benutzer legt nur das Linux-Programm an.</source>
        <translation>Пункт меню для пользователя создаёт только программа для Linux.</translation>
    </message>
</context>
<context>
    <name>GoodsControlPanel</name>
    <message>
        <source>Lagerkapazität Kontore</source>
        <translation>Вместимость контор</translation>
    </message>
    <message>
        <source>Laderampen</source>
        <translation>Погрузочные рампы</translation>
    </message>
    <message>
        <source>Pierladegeschwindigkeit  </source>
        <translation>Скорость погрузки на пирсах</translation>
    </message>
    <message>
        <source>Lagerkapazität Warendepots</source>
        <translation>Вместимость складов</translation>
    </message>
    <message>
        <source>Lagerkapazität Öldepots</source>
        <translation>Вместимость нефтехранилищ</translation>
    </message>
    <message>
        <source>Lagerkapazität Ölhäfen</source>
        <translation>Вместимость нефтяных портов</translation>
    </message>
    <message>
        <source>Hafenbaubereich</source>
        <translation>Зона застройки порта</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Логистика товаров</translation>
    </message>
</context>
<context>
    <name>ItemBuildingPanel</name>
    <message>
        <source>Handelskammer</source>
        <translation>Профсоюз</translation>
    </message>
    <message>
        <source>Rathaus</source>
        <translation>Ратуша</translation>
    </message>
    <message>
        <source>Hafenmeisterei</source>
        <translation>Капитан порта</translation>
    </message>
    <message>
        <source>Quartier</source>
        <translation>Зимовье</translation>
    </message>
    <message>
        <source>RathausItems</source>
        <translation>Ратуша</translation>
    </message>
    <message>
        <source>Itemgebäude</source>
        <translation>Здания с предметами</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Inselweit</source>
        <translation>Остров</translation>
    </message>
    <message>
        <source>verwendbare Items</source>
        <translation>допустимые предметы</translation>
    </message>
</context>
<context>
    <name>ProgramServices</name>
    <message>
        <source>Das Vorlagenarchiv fehlt im Programm.</source>
        <translation>В программе нет архива шаблона.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>Не удаётся удалить файл «%1».</translation>
    </message>
    <message>
        <source>Programmabbruch</source>
        <translation>Аварийное завершение</translation>
    </message>
    <message>
        <source>Das Programm &lt;Quaystead&gt; läuft bereits!</source>
        <translation>Программа &lt;Quaystead&gt; уже запущена!</translation>
    </message>
    <message>
        <source>Die Anzeigeschriftart wurde geändert.</source>
        <translation>Шрифт отображения был заменён.</translation>
    </message>
    <message>
        <source>Im Programmordner steht ein Ordner „%1“, der nicht gelöscht werden kann; er verhindert das Entpacken der Vorlage. Bitte den Ordner löschen oder umbenennen.</source>
        <translation>В папке программы есть папка «%1», которую не удаётся удалить; она мешает распаковать шаблон. Удалите или переименуйте эту папку.</translation>
    </message>
    <message>
        <source>Das Vorlagenarchiv enthält keinen Ordner XMLG.</source>
        <translation>Архив шаблона не содержит папки XMLG.</translation>
    </message>
    <message>
        <source>Quaystead darf in seinem Ordner „%1“ nicht schreiben. Seine Dateien (der Ordner XMLG mit den Einstellungen) liegen deshalb in „%2“.</source>
        <translation>Quaystead не может записывать в свою папку «%1». Поэтому его файлы (папка XMLG с настройками) хранятся в «%2».</translation>
    </message>
</context>
<context>
    <name>PublicServicePanel</name>
    <message>
        <source>Marktplatz AW</source>
        <translation>Рынок СС</translation>
    </message>
    <message>
        <source>Marktplatz NW</source>
        <translation>Рынок НС</translation>
    </message>
    <message>
        <source>Bazaar Afrika</source>
        <translation>Базар Африка</translation>
    </message>
    <message>
        <source>Wirtshaus</source>
        <translation>Паб</translation>
    </message>
    <message>
        <source>Kirche</source>
        <translation>Церковь</translation>
    </message>
    <message>
        <source>Schule</source>
        <translation>Школа</translation>
    </message>
    <message>
        <source>Varieté</source>
        <translation>Варьете</translation>
    </message>
    <message>
        <source>Universität</source>
        <translation>Университет</translation>
    </message>
    <message>
        <source>Clubhaus</source>
        <translation>Клуб</translation>
    </message>
    <message>
        <source>Bankhaus</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>Funkturm</source>
        <translation>Радиовышка</translation>
    </message>
    <message>
        <source>Palast</source>
        <translation>Дворец</translation>
    </message>
    <message>
        <source>Kaufhaus</source>
        <translation>Универмаг</translation>
    </message>
    <message>
        <source>Drogerie</source>
        <translation>Аптека</translation>
    </message>
    <message>
        <source>Einrichtungshaus</source>
        <translation>Мебельный магазин</translation>
    </message>
    <message>
        <source>Kapelle</source>
        <translation>Часовня</translation>
    </message>
    <message>
        <source>Boxkampfarena</source>
        <translation>Боксёрская арена</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Эстрада</translation>
    </message>
    <message>
        <source>Kloster</source>
        <translation>Монастырь</translation>
    </message>
    <message>
        <source>Kantine</source>
        <translation>Столовая</translation>
    </message>
    <message>
        <source>Samba Schule</source>
        <translation>Школа самбы</translation>
    </message>
    <message>
        <source>Strand</source>
        <translation>Пляж</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Кинотеатр</translation>
    </message>
    <message>
        <source>Kraftwerke</source>
        <translation>Электро­станции</translation>
    </message>
    <message>
        <source>Heizofen</source>
        <translation>Обогреватель</translation>
    </message>
    <message>
        <source>Poststelle</source>
        <translation>Почтовое отделение</translation>
    </message>
    <message>
        <source>Postamt</source>
        <translation>Почтамт</translation>
    </message>
    <message>
        <source>Briefkasten</source>
        <translation>Почтовый ящик</translation>
    </message>
    <message>
        <source>Raffinerie AW</source>
        <translation>НПЗ СС</translation>
    </message>
    <message>
        <source>Raffinerie NW</source>
        <translation>НПЗ НС</translation>
    </message>
    <message>
        <source>Speicherstadt</source>
        <translation>Доки</translation>
    </message>
    <message>
        <source>Wasserpumpe</source>
        <translation>Водяной насос</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Зоны влияния зданий</translation>
    </message>
    <message>
        <source>für alle Gebäude auf </source>
        <translation>для всех зданий: </translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Die Datei „%1“ ist nicht in gültigem UTF-8 geschrieben (Zeile %2, Spalte %3).</source>
        <translation>Файл «%1» записан не в корректной кодировке UTF-8 (строка %2, столбец %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile %2, Spalte %3).</source>
        <translation>Файл «%1» содержит символ, недопустимый в XML (строка %2, столбец %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist tiefer verschachtelt, als ein solches Dokument sein kann (Zeile %2, Spalte %3).</source>
        <translation>Файл «%1» вложен глубже, чем может быть такой документ (строка %2, столбец %3).</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht dafür nicht aus. Bitte schließen Sie andere Programme und versuchen Sie es noch einmal.</source>
        <translation>Недостаточно памяти. Закройте другие программы и попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Itemgebäude</source>
        <translation>Здания с предметами</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Зоны влияния зданий</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Логистика товаров</translation>
    </message>
    <message>
        <source>Der Start wurde vor dem Laden abgebrochen.</source>
        <translation>Запуск был прерван до загрузки значений.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Dokument: „%1“</source>
        <translation>Ошибочный документ: «%1»</translation>
    </message>
    <message>
        <source>Nicht geladen: %1.</source>
        <translation>Не загружено: %1.</translation>
    </message>
    <message>
        <source>Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Эти разделы остаются заблокированными; ничего не сохраняется и модификация не создаётся.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation>Ничего не сохранено.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Ничего не сохранено, модификация не создана.</translation>
    </message>
    <message>
        <source>Die Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich laden; es wurde nichts gespeichert.</source>
        <translation>Шаблон распакован заново, но не все значения удалось загрузить; ничего не сохранено.</translation>
    </message>
    <message>
        <source>„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.</source>
        <translation>«Сбросить всё» возвращает значения игры.</translation>
    </message>
    <message>
        <source>Der Mods-Ordner des Spiels ist nicht bekannt, weil der Start abgebrochen wurde; es wurde keine Modifikation erzeugt. Bitte das Programm neu starten.</source>
        <translation>Папка модов игры неизвестна, так как запуск был прерван; модификация не создана. Перезапустите программу.</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 wurde nicht gefunden: weder der Eintrag des Programms noch die Schlüssel des Spiels oder die Verzeichnisse der Spieleplattformen nennen seinen Ordner. Bitte das Programm einmal mit Fenster starten und den Ordner wählen oder GameLocation im Eintrag setzen.</source>
        <translation>Anno 1800 не найдена: ни запись программы, ни ключи игры, ни папки игровых платформ не указывают её папку. Запустите программу один раз с окном и выберите папку или задайте GameLocation в записи.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht zurückgesetzt.</source>
        <translation>Настройки не были сброшены.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden.</source>
        <translation>Не удалось удалить папку «%1».</translation>
    </message>
    <message>
        <source>Alles bereits Gelöschte wurde wiederhergestellt; der Ordner ist wie vorher. %1</source>
        <translation>Всё уже удалённое восстановлено; папка такая же, как прежде. %1</translation>
    </message>
    <message>
        <source>Die Vorlage konnte nicht entpackt werden.</source>
        <translation>Не удалось распаковать шаблон.</translation>
    </message>
    <message>
        <source>Der bisherige Vorlagenordner wurde wiederhergestellt. %1</source>
        <translation>Прежняя папка шаблона восстановлена. %1</translation>
    </message>
    <message>
        <source>Eine Voreinstellung „%1“ gibt es nicht.</source>
        <translation>Набора настроек «%1» нет.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: 1 bis %2 Zeichen, ohne &lt; &gt; : &quot; / \ | ? * und Steuerzeichen, ohne Punkt oder Leerzeichen am Anfang oder Ende.</source>
        <translation>«%1» не может быть именем набора настроек: от 1 до %2 символов, без &lt; &gt; : &quot; / \ | ? * и управляющих символов, без точки или пробела в начале или в конце.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch gelöscht werden.</source>
        <translation>Набор настроек «%1» встроенный, его нельзя ни перезаписать, ни удалить.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: Windows hält ihn für ein Gerät frei (wie CON, PRN, AUX, NUL, COM1 und LPT1).</source>
        <translation>«%1» не может быть именем набора настроек: Windows резервирует его для устройства (как CON, PRN, AUX, NUL, COM1 и LPT1).</translation>
    </message>
</context>
<context>
    <name>environment</name>
    <message>
        <source>Programmstartfehler</source>
        <translation>Ошибка запуска</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 kann nicht gefunden werden<byte value="xd"/>Wählen Sie aus der Liste das Hauptverzeichnis des Spiels Anno 1800 aus.<byte value="xd"/></source>
        <translation>Не удаётся найти игру Anno 1800<byte value="xd"/>Выберите в списке главную папку игры Anno 1800.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.<byte value="xd"/><byte value="xd"/>Starten Sie das Programm erneut und wählen Sie<byte value="xd"/>einen anderen Pfad aus</source>
        <translation>Указанная папка не является папкой игры.<byte value="xd"/><byte value="xd"/>Запустите программу снова и выберите<byte value="xd"/>другой путь</translation>
    </message>
    <message>
        <source>Der Mod-Ordner „%1“ kann nicht angelegt werden: Der Pfad ist ungültig, oder sein Laufwerk ist nicht vorhanden.</source>
        <translation>Не удаётся создать папку модов «%1»: путь неверен или его диска не существует.</translation>
    </message>
</context>
<context>
    <name>gamedata</name>
    <message>
        <source>Die Spielarchive enthalten keine Asset-Daten (assets.xml).</source>
        <translation>Архивы игры не содержат данных ассетов (assets.xml).</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ ist beschädigt: %2.</source>
        <translation>Архив игры «%1» повреждён: %2.</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht vollständig lesen.</source>
        <translation>Не удаётся полностью прочитать архив игры «%1».</translation>
    </message>
    <message>
        <source>%1 hat widersprüchliche Größen</source>
        <translation>у %1 противоречивые размеры</translation>
    </message>
    <message>
        <source>Der Speicher reicht zum Entpacken des Spielarchivs nicht.</source>
        <translation>Не хватает памяти для распаковки архива игры.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entpacken</source>
        <translation>не удаётся распаковать %1</translation>
    </message>
    <message>
        <source>%1 ist entpackt größer als angegeben</source>
        <translation>%1 после распаковки больше указанного</translation>
    </message>
    <message>
        <source>%1 endet vorzeitig</source>
        <translation>%1 обрывается раньше времени</translation>
    </message>
    <message>
        <source>%1 ist entpackt kleiner als angegeben</source>
        <translation>%1 после распаковки меньше указанного</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1</source>
        <translation>оглавление блока %1</translation>
    </message>
    <message>
        <source>die Datei „%1“</source>
        <translation>файл «%1»</translation>
    </message>
    <message>
        <source>der Dateikopf ist unvollständig</source>
        <translation>заголовок файла неполон</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“.</source>
        <translation>Файл «%1» не является архивом игры в формате «Resource File V2.2».</translation>
    </message>
    <message>
        <source>Block %1 liegt außerhalb der Datei</source>
        <translation>блок %1 лежит за пределами файла</translation>
    </message>
    <message>
        <source>die Blockkette läuft im Kreis (Block %1)</source>
        <translation>цепочка блоков замкнута в круг (блок %1)</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat eine falsche Größe</source>
        <translation>у оглавления блока %1 неверный размер</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 liegt außerhalb der Datei</source>
        <translation>оглавление блока %1 лежит за пределами файла</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat widersprüchliche Größen</source>
        <translation>у оглавления блока %1 противоречивые размеры</translation>
    </message>
    <message>
        <source>die Daten von Block %1 liegen außerhalb der Datei</source>
        <translation>данные блока %1 лежат за пределами файла</translation>
    </message>
    <message>
        <source>die Daten von Block %1 haben widersprüchliche Größen</source>
        <translation>у данных блока %1 противоречивые размеры</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb ihres Blocks</source>
        <translation>файл «%1» в блоке %2 выходит за пределы своего блока</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb der Datei</source>
        <translation>файл «%1» в блоке %2 лежит за пределами файла</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 hat widersprüchliche Größen</source>
        <translation>у файла «%1» в блоке %2 противоречивые размеры</translation>
    </message>
    <message>
        <source>Die Spielwerte lassen sich nicht in „%1“ speichern. %2</source>
        <translation>Не удаётся сохранить значения игры в «%1». %2</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht öffnen. %2</source>
        <translation>Не удаётся открыть архив игры «%1». %2</translation>
    </message>
    <message>
        <source>Die Spieltexte „%1“ sind beschädigt.</source>
        <translation>Тексты игры «%1» повреждены.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert.</source>
        <translation>Значения загружены не полностью; ничего не сохраняется.</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 keine ganze Zahl.</source>
        <translation>«%1» — не целое число для %2.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen, nicht %4.</source>
        <translation>%1 должно быть от %2 до %3, а не %4.</translation>
    </message>
    <message>
        <source>%1 ist „yes“ oder „no“, nicht „%2“.</source>
        <translation>%1 — это «yes» или «no», а не «%2».</translation>
    </message>
    <message>
        <source>„%1“ in %2 ist keines der Itemgebäude %3.</source>
        <translation>«%1» в %2 не является ни одним из зданий с предметами %3.</translation>
    </message>
    <message>
        <source>Einen Wert „%1“ gibt es nicht.</source>
        <translation>Значения «%1» не существует.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wurde nicht übernommen: %2</source>
        <translation>Набор настроек «%1» не применён: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>Файл больше %1 байт.</translation>
    </message>
    <message>
        <source>Sie ist kein gültiges XML-Dokument (Zeile %1, Spalte %2).</source>
        <translation>Это не корректный XML-документ (строка %1, столбец %2).</translation>
    </message>
    <message>
        <source>Ihr Wurzelelement ist nicht „%1“.</source>
        <translation>Его корневой элемент — не «%1».</translation>
    </message>
    <message>
        <source>Das Format „%1“ ist keine Formatnummer.</source>
        <translation>Формат «%1» не является номером формата.</translation>
    </message>
    <message>
        <source>Text außerhalb eines Werts.</source>
        <translation>Текст вне значения.</translation>
    </message>
    <message>
        <source>Ein Element „%1“ gehört nicht in eine Voreinstellung.</source>
        <translation>Элементу «%1» не место в наборе настроек.</translation>
    </message>
    <message>
        <source>Ein Wert ohne Namen.</source>
        <translation>Значение без имени.</translation>
    </message>
    <message>
        <source>Der Wert %1 steht zweimal darin.</source>
        <translation>Значение %1 встречается дважды.</translation>
    </message>
    <message>
        <source>Die Voreinstellung stammt von der neueren Version %1 und enthält Werte, die diese Version nicht kennt; sie wurden ausgelassen: %2</source>
        <translation>Набор настроек создан более новой версией %1 и содержит значения, неизвестные этой версии; они пропущены: %2</translation>
    </message>
    <message>
        <source>Die Voreinstellung enthält Werte, die Quaystead nicht kennt; sie wurden ausgelassen: %1</source>
        <translation>Набор настроек содержит значения, неизвестные Quaystead; они пропущены: %1</translation>
    </message>
</context>
<context>
    <name>modgen</name>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>На месте папки «%1» находится ссылка. Quaystead не переходит по ней; удалите её, пожалуйста.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ konnte nicht gelöscht werden.</source>
        <translation>Не удалось удалить ссылку «%1».</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht entfernt werden. %2</source>
        <translation>Не удалось удалить модификацию «%1». %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelöscht werden.</source>
        <translation>Не удалось удалить файл «%1».</translation>
    </message>
    <message>
        <source>Der Text ist kein XML-Dokument mit dem Element ModOps.</source>
        <translation>Текст не является XML-документом с элементом ModOps.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ der Modifikation ist beschädigt: %2</source>
        <translation>Файл мода «%1» повреждён: %2</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Не удалось записать модификацию «%1»: %2</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Не удалось создать папку «%1»: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>Не удаётся прочитать файл «%1»: %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 Bytes.</source>
        <translation>Его размер больше %1 байт.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Не удалось записать файл «%1»: %2</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>На месте папки «%1» находится ссылка. Quaystead не переходит по ней; удалите её, пожалуйста.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei.</source>
        <translation>Не удалось создать папку «%1»: на её месте находится файл.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht in „%2“ umbenannt werden: %3</source>
        <translation>Не удалось переименовать «%1» в «%2»: %3</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort nichts; bitte entfernen Sie es.</source>
        <translation>На месте папки «%1» находится не папка. Quaystead ничего там не заменяет; удалите это, пожалуйста.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht mit „%2“ getauscht werden: %3</source>
        <translation>Не удалось поменять местами «%1» и «%2»: %3</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden.</source>
        <translation>Не удалось определить имя входа пользователя (идентификатор %1).</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2.</source>
        <translation>Не удалось определить имя входа пользователя (идентификатор %1): %2.</translation>
    </message>
    <message>
        <source>Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar.</source>
        <translation>Региональные настройки даты и времени недоступны.</translation>
    </message>
    <message>
        <source>Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3</source>
        <translation>Не удалось переместить нечитаемый файл реестра «%1» в «%2»: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet.</source>
        <translation>Раздел реестра «%1» открыт только для чтения.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht geschrieben werden.</source>
        <translation>Раздел реестра «%1» открыт только для чтения; значение «%2» не может быть записано.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht gelöscht werden.</source>
        <translation>Раздел реестра «%1» открыт только для чтения; значение «%2» не может быть удалено.</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: Der Ordner „%1“ gehört nicht allein dem Benutzer.</source>
        <translation>Не удаётся создать блокировку от повторного запуска программы: папка «%1» принадлежит не только пользователю.</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2</source>
        <translation>Не удаётся создать файл блокировки «%1» от повторного запуска программы: %2</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1</source>
        <translation>Не удалось представить дату и время в региональных настройках: %1</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden.</source>
        <translation>Не удалось определить имя входа пользователя.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1.</source>
        <translation>Не удалось определить имя входа пользователя: %1.</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1</source>
        <translation>Не удалось перевести дату и время в местное время: %1</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Не удалось создать раздел реестра «%1»: %2</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht geschrieben werden: %3</source>
        <translation>Не удалось записать значение «%1» в разделе реестра «%2»: %3</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht gelöscht werden: %3</source>
        <translation>Не удалось удалить значение «%1» в разделе реестра «%2»: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ benennt keinen Schlüssel.</source>
        <translation>Раздел реестра «%1» не указывает ни на какой раздел.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht gelöscht werden: %2</source>
        <translation>Не удалось удалить раздел реестра «%1»: %2</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1</source>
        <translation>Не удаётся создать блокировку от повторного запуска программы: %1</translation>
    </message>
    <message>
        <source>Die Versionsangaben des Programms können nicht gelesen werden: %1</source>
        <translation>Не удаётся прочитать сведения о версии программы: %1</translation>
    </message>
    <message>
        <source>Sie endet vor Byte %1.</source>
        <translation>Он заканчивается перед байтом %1.</translation>
    </message>
    <message>
        <source>Der Ordner für lokale Anwendungsdaten ist unbekannt.</source>
        <translation>Папка локальных данных приложений неизвестна.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation>Файл или папка не найдены.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>Нет разрешения.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>На диске не осталось свободного места.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Диск защищён от записи.</translation>
    </message>
    <message>
        <source>Dort steht ein Ordner.</source>
        <translation>На этом месте находится папка.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Часть пути не является папкой.</translation>
    </message>
    <message>
        <source>Dort steht schon eine Datei oder ein Ordner.</source>
        <translation>Там уже есть файл или папка.</translation>
    </message>
    <message>
        <source>Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?).</source>
        <translation>Путь проходит через слишком много ссылок (петля?).</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>Имя или путь слишком длинные.</translation>
    </message>
</context>
<context>
    <name>quaystead::GameValuesSource</name>
    <message>
        <source>Spielwerte werden gelesen: %1 %</source>
        <translation>Чтение значений игры: %1 %</translation>
    </message>
    <message>
        <source>Spielwerte: %1 gelesen, gilt nach dem Speichern</source>
        <translation>Значения игры: %1 прочитан, действует после сохранения</translation>
    </message>
    <message>
        <source>Spielwerte: installiertes Spiel (%1)</source>
        <translation>Значения игры: установленная игра (%1)</translation>
    </message>
    <message>
        <source>Spielwerte: mitgeliefert</source>
        <translation>Значения игры: встроенные</translation>
    </message>
    <message>
        <source>Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)</source>
        <translation>В установленной игре от %1 до %2 в зависимости от здания; сравнение с первым (GUID %3)</translation>
    </message>
</context>
<context>
    <name>quaystead::InfoForm</name>
    <message>
        <source>Anleitung</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>Die Anleitung konnte nicht gelesen werden:
%1</source>
        <translation>Не удалось прочитать руководство:
%1</translation>
    </message>
    <message>
        <source>Die Anleitung „%1“ konnte nicht gelesen werden.</source>
        <translation>Не удалось прочитать руководство «%1».</translation>
    </message>
    <message>
        <source>Protokoll für Fehlerberichte: %1</source>
        <translation>Журнал для сообщений об ошибках: %1</translation>
    </message>
</context>
<context>
    <name>quaystead::MainForm</name>
    <message>
        <source>Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten Spielstart.</source>
        <translation>Игра запущена. Изменения модификаций вступят в силу только после нового запуска игры.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen</source>
        <translation>Сбросить все настройки</translation>
    </message>
    <message>
        <source><byte value="xd"/>Diese Aktion setzt alle Einstellungen auf die <byte value="xd"/>Standardwerte des Spiels zurück.<byte value="xd"/></source>
        <translation><byte value="xd"/>Это действие возвращает все настройки к <byte value="xd"/>стандартным значениям игры.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Настройки не сохранены</translation>
    </message>
    <message>
        <source><byte value="xd"/>Es wurden gegenüber der letzten Speicherung Änderungen vorgenommen.<byte value="xd"/><byte value="xd"/>Beenden verwirft die gemachten Änderungen und beendet das Programm.<byte value="xd"/></source>
        <translation><byte value="xd"/>После последнего сохранения были внесены изменения.<byte value="xd"/><byte value="xd"/>Выход отменяет сделанные изменения и закрывает программу.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>Modifikationen speichern</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Modifikation erzeugen</source>
        <translation>Создать модификацию</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Prüfung der Modifikation</source>
        <translation>Проверка модификации</translation>
    </message>
    <message>
        <source>Diese Änderungen findet das Spiel nicht: %1</source>
        <translation>Игра не найдёт эти изменения: %1</translation>
    </message>
    <message>
        <source>Trotzdem schreiben</source>
        <translation>Всё равно создать</translation>
    </message>
    <message>
        <source>Meldungen des Spiels zur Modifikation anzeigen</source>
        <translation>Показать сообщения игры о модификации</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: ein geänderter Wert in „%1“.</source>
        <translation>Модификация записана: одно изменённое значение в «%1».</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: %1 geänderte Werte in „%2“.</source>
        <translation>Модификация записана в «%2»; изменённых значений: %1.</translation>
    </message>
    <message>
        <source>Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Изменений нет: модификация удалена. Игра использует свои значения.</translation>
    </message>
    <message>
        <source>Keine Änderungen: es gibt keine Modifikation zu schreiben. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Изменений нет: записывать нечего. Игра использует свои значения.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in<byte value="xd"/>„%1“.<byte value="xd"/>Das Spiel lädt von zwei Kopien nur die mit der höheren Version und verwendet dann vielleicht deren Werte. Quaystead lässt diese Kopie unverändert; löschen Sie sie selbst, wenn das Spiel die Werte dieses Fensters verwenden soll.</source>
        <translation>Более старая копия модификации лежит в<byte value="xd"/>«%1».<byte value="xd"/>Из двух копий игра загружает только копию с более высокой версией и тогда, возможно, использует её значения. Quaystead оставляет эту копию без изменений; удалите её сами, если игра должна использовать значения этого окна.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart, damit das Spiel die Modifikation neu liest.</source>
        <translation>Не удалось удалить кэш загрузчика модов<byte value="xd"/>«%1».<byte value="xd"/>Удалите его до следующего запуска игры, чтобы игра заново прочитала модификацию.</translation>
    </message>
    <message>
        <source>Vom Spiel geladen</source>
        <translation>Загружена игрой</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, 1 Warnung</source>
        <translation>Загружена игрой, 1 предупреждение</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, %1 Warnungen</source>
        <translation>Загружена игрой, предупреждений: %1</translation>
    </message>
    <message>
        <source>Nicht geladen</source>
        <translation>Не загружена</translation>
    </message>
    <message>
        <source>Das Protokoll des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>nennt diese Modifikation nicht: das Spiel hat sie beim letzten Start nicht geladen.</source>
        <translation>Журнал загрузчика модов<byte value="xd"/>«%1»<byte value="xd"/>не упоминает эту модификацию: игра не загрузила её при последнем запуске.</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen</source>
        <translation>… и ещё строк: %1</translation>
    </message>
    <message>
        <source>Zeilen zu dieser Modifikation aus<byte value="xd"/>„%1“:</source>
        <translation>Строки об этой модификации из<byte value="xd"/>«%1»:</translation>
    </message>
    <message>
        <source>Meldungen des Spiels</source>
        <translation>Сообщения игры</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Koop-Code: %1</source>
        <translation>Код для кооператива: %1</translation>
    </message>
    <message>
        <source>Nicht geladen: 1 Fehler</source>
        <translation>Не загружена: 1 ошибка</translation>
    </message>
    <message>
        <source>Nicht geladen: %1 Fehler</source>
        <translation>Не загружена, ошибок: %1</translation>
    </message>
    <message>
        <source>Vom Spieler abgeschaltet</source>
        <translation>Отключена игроком</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>да</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Наборы</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Aktuelle Werte speichern …</source>
        <translation>Сохранить текущие значения …</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Importieren …</source>
        <translation>Импорт …</translation>
    </message>
    <message>
        <source>Spielwerte</source>
        <translation>Значения игры</translation>
    </message>
    <message>
        <source>für alle Gebäude verwenden</source>
        <translation>для всех зданий</translation>
    </message>
    <message>
        <source>Voreinstellungen lassen sich erst nutzen, wenn alle Werte geladen sind.</source>
        <translation>Наборы настроек можно использовать только после загрузки всех значений.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ändert keinen Wert.</source>
        <translation>Набор настроек «%1» не меняет ни одного значения.</translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Применить набор настроек</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Сохранить набор настроек</translation>
    </message>
    <message>
        <source>Name der Voreinstellung:</source>
        <translation>Имя набора настроек:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ gibt es schon; sie wird durch die aktuellen Werte ersetzt.</source>
        <translation>Набор настроек «%1» уже есть; он будет заменён текущими значениями.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Удалить набор настроек</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wird gelöscht.</source>
        <translation>Набор настроек «%1» будет удалён.</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren</source>
        <translation>Экспорт набора настроек</translation>
    </message>
    <message>
        <source>Voreinstellungen (*.quaystead)</source>
        <translation>Наборы настроек (*.quaystead)</translation>
    </message>
    <message>
        <source>Voreinstellung importieren</source>
        <translation>Импорт набора настроек</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ steht jetzt unter „Voreinstellungen“ bereit.</source>
        <translation>Набор настроек «%1» теперь доступен в «Наборы».</translation>
    </message>
    <message>
        <source>Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen.</source>
        <translation>Значения изменены после «Создать модификацию»: в модификации ещё прежние.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Die Modifikation im Spiel bleibt, wie sie geschrieben ist, <byte value="xd"/>bis Sie „Modifikation erzeugen“ wählen.<byte value="xd"/></source>
        <translation><byte value="xd"/>Модификация в игре остаётся такой, как была записана, <byte value="xd"/>пока вы не выберете «Создать модификацию».<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>quaystead::MessageForm</name>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>quaystead::PresetPreviewForm</name>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Применить набор настроек</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ übernehmen</source>
        <translation>Применить набор настроек «%1»</translation>
    </message>
    <message>
        <source>Diese Werte übernehmen? Sie gelten als Änderungen, bis sie gespeichert werden oder die Modifikation erzeugt wird.</source>
        <translation>Применить эти значения? Они считаются изменениями, пока их не сохранят или не создадут мод.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Die Zeile hat kein Attribut an Position %1.</source>
        <translation>У строки нет атрибута в позиции %1.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ hat kein Attribut an Position %2.</source>
        <translation>У строки с Type «%1» нет атрибута в позиции %2.</translation>
    </message>
    <message>
        <source>Die Zeile in der Datei „%1“ hat kein Attribut an Position %2.</source>
        <translation>У строки в файле «%1» нет атрибута в позиции %2.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ in der Datei „%2“ hat kein Attribut an Position %3.</source>
        <translation>У строки с Type «%1» в файле «%2» нет атрибута в позиции %3.</translation>
    </message>
    <message>
        <source>Es wurde keine Zeile des Dokuments angegeben.</source>
        <translation>Не указана ни одна строка документа.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden.</source>
        <translation>Файл «%1» не найден.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein gültiges XML-Dokument (Zeile %2, Spalte %3).</source>
        <translation>Файл «%1» не является корректным XML-документом (строка %2, столбец %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält kein Element „Buildings“.</source>
        <translation>Файл «%1» не содержит элемента «Buildings».</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>Не удалось сохранить файл «%1»: %2</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Type „%2“.</source>
        <translation>В файле «%1» нет строки с Type «%2».</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Pos „%2“.</source>
        <translation>В файле «%1» нет строки с Pos «%2».</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile Nr. %2 mit Type „%3“.</source>
        <translation>В файле «%1» нет строки № %2 с Type «%3».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger boolescher Wert</source>
        <translation>«%1» не является корректным логическим значением</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>«%1» не является корректным целым числом</translation>
    </message>
</context>
<context>
    <name>template</name>
    <message>
        <source>Das Archiv „%1“ kann nicht geöffnet werden: %2</source>
        <translation>Не удаётся открыть архив «%1»: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ kann nicht gelesen werden: %2</source>
        <translation>Не удаётся прочитать архив «%1»: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ enthält den Eintrag „%2“, der außerhalb des Programmordners landen würde; es wird nichts entpackt.</source>
        <translation>Архив «%1» содержит запись «%2», которая оказалась бы за пределами папки программы; ничего не распаковывается.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ des Archivs „%2“ ist zu groß; es wird nichts entpackt.</source>
        <translation>Запись «%1» архива «%2» слишком велика; ничего не распаковывается.</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ ist beschädigt.</source>
        <translation>Архив «%1» повреждён.</translation>
    </message>
    <message>
        <source>Es ist kein Zip-Archiv.</source>
        <translation>Это не zip-архив.</translation>
    </message>
    <message>
        <source>Es ist beschädigt.</source>
        <translation>Он повреждён.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
</context>
</TS>
