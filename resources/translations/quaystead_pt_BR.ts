<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zeigt jeden Wert mit Namen, aktuellem Wert, Spielwert, Bereich und ob er abweicht.</source>
        <translation>Mostra cada valor com nome, valor atual, valor do jogo, faixa e se difere.</translation>
    </message>
    <message>
        <source>Setzt Werte und speichert sie.</source>
        <translation>Define valores e os salva.</translation>
    </message>
    <message>
        <source>Setzt Werte auf die des Spiels zurück und speichert sie.</source>
        <translation>Restaura valores para os do jogo e os salva.</translation>
    </message>
    <message>
        <source>Speichert und erzeugt die Modifikation, wie „Modifikation erzeugen“ im Fenster.</source>
        <translation>Salva e cria a modificação, como “Criar modificação” na janela.</translation>
    </message>
    <message>
        <source>Prüft Dokumente, Vorlagenordner, Spielordner, die Änderungen gegen das installierte Spiel und das Urteil des Mod-Loaders; eine Zeile je Befund.</source>
        <translation>Verifica os documentos, a pasta de modelo, a pasta do jogo, as alterações em relação ao jogo instalado e o veredito do carregador de mods; uma linha por constatação.</translation>
    </message>
    <message>
        <source>Sprache der Ausgabe: %1.</source>
        <translation>Idioma da saída: %1.</translation>
    </message>
    <message>
        <source>Quaystead ohne Fenster. Ohne Befehl öffnet sich das Fenster; „demo“ öffnet es auf einem Beispielspielordner.

Befehle:</source>
        <translation>Quaystead sem janela. Sem comando, a janela abre; “demo” a abre em uma pasta de jogo de exemplo.

Comandos:</translation>
    </message>
    <message>
        <source>
Exit-Status: 0 Erfolg, 1 ein Fehler, den die Ausgabe erklärt, 2 falscher Aufruf.</source>
        <translation>
Código de saída: 0 sucesso, 1 uma falha que a saída explica, 2 uso incorreto.</translation>
    </message>
    <message>
        <source>„quaystead --help“ zeigt alle Befehle.</source>
        <translation>“quaystead --help” mostra todos os comandos.</translation>
    </message>
    <message>
        <source>Der Befehl, siehe oben.</source>
        <translation>O comando, veja acima.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind: %2.</source>
        <translation>O idioma “%1” não existe; possíveis: %2.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl.</source>
        <translation>Falta o comando.</translation>
    </message>
    <message>
        <source>Einen Befehl „%1“ gibt es nicht.</source>
        <translation>O comando “%1” não existe.</translation>
    </message>
    <message>
        <source>Der Befehl „%1“ kennt die Option --%2 nicht.</source>
        <translation>O comando “%1” não tem a opção --%2.</translation>
    </message>
    <message>
        <source>Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts geschrieben. Bitte das Fenster schließen und den Befehl wiederholen.</source>
        <translation>O Quaystead está em execução (a janela ou outro comando); nada foi gravado. Feche a janela e repita o comando.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in „%1“; das Spiel lädt von zwei Kopien nur die mit der höheren Version. Quaystead lässt sie unverändert.</source>
        <translation>Uma cópia mais antiga da modificação está em “%1”; de duas cópias o jogo carrega só a de versão mais alta. O Quaystead a deixa inalterada.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders „%1“ konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart.</source>
        <translation>O cache do carregador de mods “%1” não pôde ser excluído. Exclua-o antes do próximo início do jogo.</translation>
    </message>
    <message>
        <source>unbekannt (das Protokoll des Mod-Loaders nennt die Modifikation nicht)</source>
        <translation>desconhecido (o registro do carregador de mods não cita a modificação)</translation>
    </message>
    <message>
        <source>aus dem Eintrag des Programms</source>
        <translation>pela entrada do programa</translation>
    </message>
    <message>
        <source>aus dem Registrierungsschlüssel des Spiels</source>
        <translation>pela chave de registro do jogo</translation>
    </message>
    <message>
        <source>aus dem Schlüssel von Ubisoft Connect</source>
        <translation>pela chave do Ubisoft Connect</translation>
    </message>
    <message>
        <source>aus den Verzeichnissen der Spieleplattformen</source>
        <translation>pelos registros das plataformas de jogos</translation>
    </message>
    <message>
        <source>vom Spieler gewählt</source>
        <translation>escolhida pelo jogador</translation>
    </message>
    <message>
        <source>ok:     </source>
        <translation>ok:     </translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERRO:   </translation>
    </message>
    <message>
        <source>„%1“ nimmt keine Argumente.</source>
        <translation>“%1” não aceita argumentos.</translation>
    </message>
    <message>
        <source>create-mod: auch Änderungen schreiben, die das installierte Spiel nicht findet.</source>
        <translation>create-mod: gravar também alterações que o jogo instalado não encontraria.</translation>
    </message>
    <message>
        <source>Die Werte sind gespeichert, die Modifikation wurde nicht geschrieben; --write-anyway schreibt sie trotzdem.</source>
        <translation>Os valores estão salvos, a modificação não foi gravada; --write-anyway a grava mesmo assim.</translation>
    </message>
    <message>
        <source>Vorlagenordner „%1“</source>
        <translation>Pasta de modelo “%1”</translation>
    </message>
    <message>
        <source>%1: geladen</source>
        <translation>%1: carregado</translation>
    </message>
    <message>
        <source>Der Vorlagenordner „%1“ fehlt; der nächste Start oder Befehl, der schreibt, entpackt ihn.</source>
        <translation>A pasta de modelo “%1” está faltando; o próximo início ou o próximo comando que grava a descompacta.</translation>
    </message>
    <message>
        <source>Spielordner „%1“</source>
        <translation>Pasta do jogo “%1”</translation>
    </message>
    <message>
        <source>Diese Änderung findet das Spiel nicht: %1</source>
        <translation>O jogo não encontraria esta alteração: %1</translation>
    </message>
    <message>
        <source>Jede Änderung findet ihr Ziel im Spiel</source>
        <translation>Cada alteração encontra seu alvo no jogo</translation>
    </message>
    <message>
        <source>Urteil des Mod-Loaders: </source>
        <translation>Veredito do carregador de mods: </translation>
    </message>
    <message>
        <source>Spielordner: %1 (%2)</source>
        <translation>Pasta do jogo: %1 (%2)</translation>
    </message>
    <message>
        <source>Mods-Ordner: %1</source>
        <translation>Pasta de mods: %1</translation>
    </message>
    <message>
        <source>Modifikation: vorhanden, „%1“</source>
        <translation>Modificação: presente, “%1”</translation>
    </message>
    <message>
        <source>Modifikation: keine</source>
        <translation>Modificação: nenhuma</translation>
    </message>
    <message>
        <source>Spiel: läuft</source>
        <translation>Jogo: em execução</translation>
    </message>
    <message>
        <source>Spiel: läuft nicht</source>
        <translation>Jogo: parado</translation>
    </message>
    <message>
        <source>Kein Wert hat sich geändert; gespeichert.</source>
        <translation>Nenhum valor mudou; salvo.</translation>
    </message>
    <message>
        <source>Gespeichert.</source>
        <translation>Salvo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Spielwert</source>
        <translation>Valor do jogo</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Abweichend</source>
        <translation>Difere</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>Es wurde nichts geschrieben.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>values: als JSON, für Skripte.</source>
        <translation>values: em JSON, para scripts.</translation>
    </message>
    <message>
        <source>reset: jeden Wert zurücksetzen.</source>
        <translation>reset: restaurar cada valor.</translation>
    </message>
    <message>
        <source>„set“ braucht mindestens ein NAME=WERT.</source>
        <translation>“set” precisa de pelo menos um NOME=VALOR.</translation>
    </message>
    <message>
        <source>„%1“ hat nicht die Form NAME=WERT.</source>
        <translation>“%1” não tem a forma NOME=VALOR.</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all, nicht beides.</source>
        <translation>“reset” precisa de nomes ou --all, não ambos.</translation>
    </message>
    <message>
        <source>Voreinstellungen: auflisten, die aktuellen Werte speichern, übernehmen und speichern (mit --dry-run nur zeigen), exportieren, importieren, löschen.</source>
        <translation>Predefinições: listar, salvar os valores atuais, aplicar uma e salvar (com --dry-run só mostrar), exportar, importar, excluir.</translation>
    </message>
    <message>
        <source>Probelauf: es wurde nichts geschrieben.</source>
        <translation>Teste: nada foi gravado.</translation>
    </message>
    <message>
        <source>preset apply: nur zeigen, was sich ändern würde.</source>
        <translation>preset apply: só mostrar o que mudaria.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ gespeichert.</source>
        <translation>Predefinição “%1” salva.</translation>
    </message>
    <message>
        <source>„preset“ braucht list, save NAME, apply NAME|DATEI, export NAME DATEI, import DATEI oder delete NAME.</source>
        <translation>“preset” precisa de list, save NOME, apply NOME|ARQUIVO, export NOME ARQUIVO, import ARQUIVO ou delete NOME.</translation>
    </message>
    <message>
        <source>Zeigt Spielordner, Modifikation, ob das Spiel läuft, und das Protokoll.</source>
        <translation>Mostra a pasta do jogo, o mod, se o jogo está rodando e o registro.</translation>
    </message>
    <message>
        <source>Legt für den angemeldeten Benutzer den Menüeintrag und das Symbol an, die dieses Programm starten (für das portable Linux-Programm).</source>
        <translation>Cria para o usuário conectado a entrada de menu e o ícone que iniciam este programa (para o programa portátil para Linux).</translation>
    </message>
    <message>
        <source>Entfernt den Menüeintrag und das Symbol wieder.</source>
        <translation>Remove de novo a entrada de menu e o ícone.</translation>
    </message>
    <message>
        <source>Protokoll: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Geschrieben: %1</source>
        <translation>Gravado: %1</translation>
    </message>
    <message>
        <source>Es gibt keinen Menüeintrag von Quaystead.</source>
        <translation>Não há nenhuma entrada de menu do Quaystead.</translation>
    </message>
    <message>
        <source>Entfernt: %1</source>
        <translation>Removido: %1</translation>
    </message>
    <message>
        <source>„reset“ braucht Namen oder --all.</source>
        <translation>“reset” precisa de nomes ou --all.</translation>
    </message>
    <message>
        <source>Das Fenster braucht eine grafische Sitzung (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt). Ohne Fenster: „quaystead --help“ zeigt alle Befehle.</source>
        <translation>A janela precisa de uma sessão gráfica (nem DISPLAY nem WAYLAND_DISPLAY está definido). Sem janela: “quaystead --help” mostra todos os comandos.</translation>
    </message>
    <message>
        <source>Der Wert %1 ist zweimal angegeben.</source>
        <translation>O valor %1 foi informado duas vezes.</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ durch die aktuellen Werte ersetzt.</source>
        <translation>Predefinição “%1” substituída pelos valores atuais.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht ein Argument.</source>
        <translation>“preset %1” precisa de um argumento.</translation>
    </message>
    <message>
        <source>„preset %1“ braucht %2 Argumente.</source>
        <translation>“preset %1” precisa de %2 argumentos.</translation>
    </message>
    <message>
        <source>Ersetzt: %1</source>
        <translation>Substituído: %1</translation>
    </message>
    <message>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>NAME=WERT...</source>
        <translation>NOME=VALOR...</translation>
    </message>
    <message>
        <source>NAME...|--all</source>
        <translation>NOME...|--all</translation>
    </message>
    <message>
        <source>list|save NAME|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|delete NAME</source>
        <translation>list|save NOME|apply NOME|ARQUIVO [--dry-run]|export NOME ARQUIVO|import ARQUIVO|delete NOME</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>COMANDO</translation>
    </message>
    <message>
        <source>Eine Option „%1“ gibt es nicht.</source>
        <translation>Não existe a opção “%1”.</translation>
    </message>
</context>
<context>
    <name>Demo</name>
    <message>
        <source>Der Ordner für die Demo kann nicht angelegt werden: %1</source>
        <translation>Não é possível criar a pasta da demo: %1</translation>
    </message>
    <message>
        <source>Quaystead – Demo auf einem Beispielspielordner (Ihr Spiel bleibt unberührt)</source>
        <translation>Quaystead – demo em uma pasta de jogo de exemplo (seu jogo permanece intocado)</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Die eingebettete Datei „%1“ fehlt im Programm.</source>
        <translation>Falta no programa o arquivo embutido “%1”.</translation>
    </message>
    <message>
        <source>Der Pfad „%1“ kann in keinem Menüeintrag stehen.</source>
        <translation>O caminho “%1” não pode constar em nenhuma entrada de menu.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>O arquivo “%1” não pode ser excluído.</translation>
    </message>
    <message>
        <source>Einen Menüeintrag für den Benutzer legt nur das Linux-Programm an.</source>
        <translation>Só o programa para Linux cria uma entrada de menu para o usuário.</translation>
    </message>
</context>
<context>
    <name>GoodsControlPanel</name>
    <message>
        <source>Lagerkapazität Kontore</source>
        <translation>Capacidade dos entrepostos</translation>
    </message>
    <message>
        <source>Laderampen</source>
        <translation>Rampas de carga</translation>
    </message>
    <message>
        <source>Pierladegeschwindigkeit  </source>
        <translation>Velocidade de carga dos píeres</translation>
    </message>
    <message>
        <source>Lagerkapazität Warendepots</source>
        <translation>Capacidade dos armazéns</translation>
    </message>
    <message>
        <source>Lagerkapazität Öldepots</source>
        <translation>Capacidade dos depósitos de petróleo</translation>
    </message>
    <message>
        <source>Lagerkapazität Ölhäfen</source>
        <translation>Capacidade dos portos petrolíferos</translation>
    </message>
    <message>
        <source>Hafenbaubereich</source>
        <translation>Zona de construção do porto</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logística de mercadorias</translation>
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
        <translation>Prefeitura</translation>
    </message>
    <message>
        <source>Hafenmeisterei</source>
        <translation>Capitania</translation>
    </message>
    <message>
        <source>Quartier</source>
        <translation>Refúgio</translation>
    </message>
    <message>
        <source>RathausItems</source>
        <translation>Itens da prefeitura</translation>
    </message>
    <message>
        <source>Itemgebäude</source>
        <translation>Edifícios de itens</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Inselweit</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>verwendbare Items</source>
        <translation>itens utilizáveis</translation>
    </message>
</context>
<context>
    <name>ProgramServices</name>
    <message>
        <source>Das Vorlagenarchiv fehlt im Programm.</source>
        <translation>O arquivo do modelo está faltando no programa.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelöscht werden.</source>
        <translation>O arquivo “%1” não pode ser excluído.</translation>
    </message>
    <message>
        <source>Programmabbruch</source>
        <translation>Programa interrompido</translation>
    </message>
    <message>
        <source>Das Programm &lt;Quaystead&gt; läuft bereits!</source>
        <translation>O programa &lt;Quaystead&gt; já está em execução!</translation>
    </message>
    <message>
        <source>Die Anzeigeschriftart wurde geändert.</source>
        <translation>A fonte de exibição foi substituída.</translation>
    </message>
    <message>
        <source>Im Programmordner steht ein Ordner „%1“, der nicht gelöscht werden kann; er verhindert das Entpacken der Vorlage. Bitte den Ordner löschen oder umbenennen.</source>
        <translation>A pasta do programa contém uma pasta “%1” que não pode ser excluída; ela impede a extração do modelo. Exclua ou renomeie essa pasta.</translation>
    </message>
    <message>
        <source>Das Vorlagenarchiv enthält keinen Ordner XMLG.</source>
        <translation>O arquivo do modelo não contém a pasta XMLG.</translation>
    </message>
    <message>
        <source>Quaystead darf in seinem Ordner „%1“ nicht schreiben. Seine Dateien (der Ordner XMLG mit den Einstellungen) liegen deshalb in „%2“.</source>
        <translation>O Quaystead não pode gravar na sua pasta “%1”. Por isso, os seus arquivos (a pasta XMLG com as configurações) ficam em “%2”.</translation>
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
        <translation>Igreja</translation>
    </message>
    <message>
        <source>Schule</source>
        <translation>Escola</translation>
    </message>
    <message>
        <source>Varieté</source>
        <translation>Teatro de variedades</translation>
    </message>
    <message>
        <source>Universität</source>
        <translation>Universidade</translation>
    </message>
    <message>
        <source>Clubhaus</source>
        <translation>Clube de sócios</translation>
    </message>
    <message>
        <source>Bankhaus</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Funkturm</source>
        <translation>Torre de rádio</translation>
    </message>
    <message>
        <source>Palast</source>
        <translation>Palácio</translation>
    </message>
    <message>
        <source>Kaufhaus</source>
        <translation>Loja de departamentos</translation>
    </message>
    <message>
        <source>Drogerie</source>
        <translation>Drogaria</translation>
    </message>
    <message>
        <source>Einrichtungshaus</source>
        <translation>Loja de móveis</translation>
    </message>
    <message>
        <source>Kapelle</source>
        <translation>Capela</translation>
    </message>
    <message>
        <source>Boxkampfarena</source>
        <translation>Arena de boxe</translation>
    </message>
    <message>
        <source>Podium</source>
        <translation>Coreto</translation>
    </message>
    <message>
        <source>Kloster</source>
        <translation>Mosteiro</translation>
    </message>
    <message>
        <source>Kantine</source>
        <translation>Cantina</translation>
    </message>
    <message>
        <source>Samba Schule</source>
        <translation>Escola de samba</translation>
    </message>
    <message>
        <source>Strand</source>
        <translation>Praia</translation>
    </message>
    <message>
        <source>Kino</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>Kraftwerke</source>
        <translation>Usinas elétricas</translation>
    </message>
    <message>
        <source>Heizofen</source>
        <translation>Aquecedor</translation>
    </message>
    <message>
        <source>Poststelle</source>
        <translation>Agência postal</translation>
    </message>
    <message>
        <source>Postamt</source>
        <translation>Correio central</translation>
    </message>
    <message>
        <source>Briefkasten</source>
        <translation>Caixa de correio</translation>
    </message>
    <message>
        <source>Raffinerie AW</source>
        <translation>Refinaria VM</translation>
    </message>
    <message>
        <source>Raffinerie NW</source>
        <translation>Refinaria NM</translation>
    </message>
    <message>
        <source>Speicherstadt</source>
        <translation>Docas</translation>
    </message>
    <message>
        <source>Wasserpumpe</source>
        <translation>Bomba d’água</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Áreas de influência dos edifícios</translation>
    </message>
    <message>
        <source>für alle Gebäude auf </source>
        <translation>para todos: </translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Die Datei „%1“ ist nicht in gültigem UTF-8 geschrieben (Zeile %2, Spalte %3).</source>
        <translation>O arquivo “%1” não está escrito em UTF-8 válido (linha %2, coluna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile %2, Spalte %3).</source>
        <translation>O arquivo “%1” contém um caractere que o XML não permite (linha %2, coluna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist tiefer verschachtelt, als ein solches Dokument sein kann (Zeile %2, Spalte %3).</source>
        <translation>O arquivo “%1” está aninhado mais fundo do que um documento assim pode estar (linha %2, coluna %3).</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht dafür nicht aus. Bitte schließen Sie andere Programme und versuchen Sie es noch einmal.</source>
        <translation>Não há memória suficiente para isso. Feche outros programas e tente novamente.</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Itemgebäude</source>
        <translation>Edifícios de itens</translation>
    </message>
    <message>
        <source>Gebäude Einflussbereiche</source>
        <translation>Áreas de influência dos edifícios</translation>
    </message>
    <message>
        <source>Warensteuerung</source>
        <translation>Logística de mercadorias</translation>
    </message>
    <message>
        <source>Der Start wurde vor dem Laden abgebrochen.</source>
        <translation>A inicialização foi interrompida antes de carregar os valores.</translation>
    </message>
    <message>
        <source>Fehlerhaftes Dokument: „%1“</source>
        <translation>Documento com erro: “%1”</translation>
    </message>
    <message>
        <source>Nicht geladen: %1.</source>
        <translation>Não carregado: %1.</translation>
    </message>
    <message>
        <source>Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Estas seções continuam bloqueadas; nada é salvo e nenhuma modificação é criada.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert.</source>
        <translation>Nada foi salvo.</translation>
    </message>
    <message>
        <source>Es wurde nichts gespeichert und keine Modifikation erzeugt.</source>
        <translation>Nada foi salvo e nenhuma modificação foi criada.</translation>
    </message>
    <message>
        <source>Die Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich laden; es wurde nichts gespeichert.</source>
        <translation>O modelo foi extraído de novo, mas nem todos os valores puderam ser carregados; nada foi salvo.</translation>
    </message>
    <message>
        <source>„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.</source>
        <translation>“Redefinir tudo” restaura os valores do jogo.</translation>
    </message>
    <message>
        <source>Der Mods-Ordner des Spiels ist nicht bekannt, weil der Start abgebrochen wurde; es wurde keine Modifikation erzeugt. Bitte das Programm neu starten.</source>
        <translation>A pasta de mods do jogo não é conhecida porque a inicialização foi interrompida; nenhuma modificação foi criada. Inicie o programa de novo.</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 wurde nicht gefunden: weder der Eintrag des Programms noch die Schlüssel des Spiels oder die Verzeichnisse der Spieleplattformen nennen seinen Ordner. Bitte das Programm einmal mit Fenster starten und den Ordner wählen oder GameLocation im Eintrag setzen.</source>
        <translation>O Anno 1800 não foi encontrado: nem o registro do programa, nem as chaves do jogo, nem as pastas das plataformas de jogos indicam a pasta dele. Inicie o programa uma vez com a janela e escolha a pasta, ou defina GameLocation no registro.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht zurückgesetzt.</source>
        <translation>As configurações não foram redefinidas.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht gelöscht werden.</source>
        <translation>Não foi possível excluir a pasta “%1”.</translation>
    </message>
    <message>
        <source>Alles bereits Gelöschte wurde wiederhergestellt; der Ordner ist wie vorher. %1</source>
        <translation>Tudo o que já tinha sido excluído foi restaurado; a pasta está como antes. %1</translation>
    </message>
    <message>
        <source>Die Vorlage konnte nicht entpackt werden.</source>
        <translation>Não foi possível extrair o modelo.</translation>
    </message>
    <message>
        <source>Der bisherige Vorlagenordner wurde wiederhergestellt. %1</source>
        <translation>A pasta anterior do modelo foi restaurada. %1</translation>
    </message>
    <message>
        <source>Eine Voreinstellung „%1“ gibt es nicht.</source>
        <translation>Não existe a predefinição “%1”.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: 1 bis %2 Zeichen, ohne &lt; &gt; : &quot; / \ | ? * und Steuerzeichen, ohne Punkt oder Leerzeichen am Anfang oder Ende.</source>
        <translation>“%1” não pode ser o nome de uma predefinição: de 1 a %2 caracteres, sem &lt; &gt; : &quot; / \ | ? * e caracteres de controle, sem ponto ou espaço no início ou no fim.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch gelöscht werden.</source>
        <translation>A predefinição “%1” é integrada e não pode ser sobrescrita nem excluída.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht der Name einer Voreinstellung sein: Windows hält ihn für ein Gerät frei (wie CON, PRN, AUX, NUL, COM1 und LPT1).</source>
        <translation>“%1” não pode ser o nome de uma predefinição: o Windows o reserva para um dispositivo (como CON, PRN, AUX, NUL, COM1 e LPT1).</translation>
    </message>
</context>
<context>
    <name>environment</name>
    <message>
        <source>Programmstartfehler</source>
        <translation>Erro ao iniciar</translation>
    </message>
    <message>
        <source>Das Spiel Anno 1800 kann nicht gefunden werden<byte value="xd"/>Wählen Sie aus der Liste das Hauptverzeichnis des Spiels Anno 1800 aus.<byte value="xd"/></source>
        <translation>O jogo Anno 1800 não foi encontrado<byte value="xd"/>Escolha na lista a pasta principal do jogo Anno 1800.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.<byte value="xd"/><byte value="xd"/>Starten Sie das Programm erneut und wählen Sie<byte value="xd"/>einen anderen Pfad aus</source>
        <translation>A pasta indicada não é a pasta do jogo.<byte value="xd"/><byte value="xd"/>Inicie o programa de novo e escolha<byte value="xd"/>outro caminho</translation>
    </message>
    <message>
        <source>Der Mod-Ordner „%1“ kann nicht angelegt werden: Der Pfad ist ungültig, oder sein Laufwerk ist nicht vorhanden.</source>
        <translation>A pasta de mods “%1” não pode ser criada: o caminho não é válido ou a unidade dele não existe.</translation>
    </message>
</context>
<context>
    <name>gamedata</name>
    <message>
        <source>Die Spielarchive enthalten keine Asset-Daten (assets.xml).</source>
        <translation>Os arquivos do jogo não contêm dados de assets (assets.xml).</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ ist beschädigt: %2.</source>
        <translation>O arquivo do jogo “%1” está danificado: %2.</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht vollständig lesen.</source>
        <translation>O arquivo do jogo “%1” não pode ser lido por completo.</translation>
    </message>
    <message>
        <source>%1 hat widersprüchliche Größen</source>
        <translation>%1 tem tamanhos contraditórios</translation>
    </message>
    <message>
        <source>Der Speicher reicht zum Entpacken des Spielarchivs nicht.</source>
        <translation>Não há memória suficiente para extrair o arquivo do jogo.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht entpacken</source>
        <translation>não é possível extrair %1</translation>
    </message>
    <message>
        <source>%1 ist entpackt größer als angegeben</source>
        <translation>%1 extraído é maior do que o indicado</translation>
    </message>
    <message>
        <source>%1 endet vorzeitig</source>
        <translation>%1 termina antes da hora</translation>
    </message>
    <message>
        <source>%1 ist entpackt kleiner als angegeben</source>
        <translation>%1 extraído é menor do que o indicado</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1</source>
        <translation>o índice do bloco %1</translation>
    </message>
    <message>
        <source>die Datei „%1“</source>
        <translation>o arquivo “%1”</translation>
    </message>
    <message>
        <source>der Dateikopf ist unvollständig</source>
        <translation>o cabeçalho do arquivo está incompleto</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“.</source>
        <translation>O arquivo “%1” não é um arquivo do jogo no formato “Resource File V2.2”.</translation>
    </message>
    <message>
        <source>Block %1 liegt außerhalb der Datei</source>
        <translation>o bloco %1 está fora do arquivo</translation>
    </message>
    <message>
        <source>die Blockkette läuft im Kreis (Block %1)</source>
        <translation>a cadeia de blocos anda em círculo (bloco %1)</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat eine falsche Größe</source>
        <translation>o índice do bloco %1 tem um tamanho errado</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 liegt außerhalb der Datei</source>
        <translation>o índice do bloco %1 está fora do arquivo</translation>
    </message>
    <message>
        <source>das Verzeichnis von Block %1 hat widersprüchliche Größen</source>
        <translation>o índice do bloco %1 tem tamanhos contraditórios</translation>
    </message>
    <message>
        <source>die Daten von Block %1 liegen außerhalb der Datei</source>
        <translation>os dados do bloco %1 estão fora do arquivo</translation>
    </message>
    <message>
        <source>die Daten von Block %1 haben widersprüchliche Größen</source>
        <translation>os dados do bloco %1 têm tamanhos contraditórios</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb ihres Blocks</source>
        <translation>o arquivo “%1” no bloco %2 sai do seu bloco</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 liegt außerhalb der Datei</source>
        <translation>o arquivo “%1” no bloco %2 está fora do arquivo</translation>
    </message>
    <message>
        <source>die Datei „%1“ in Block %2 hat widersprüchliche Größen</source>
        <translation>o arquivo “%1” no bloco %2 tem tamanhos contraditórios</translation>
    </message>
    <message>
        <source>Die Spielwerte lassen sich nicht in „%1“ speichern. %2</source>
        <translation>Os valores do jogo não podem ser salvos em “%1”. %2</translation>
    </message>
    <message>
        <source>Das Spielarchiv „%1“ lässt sich nicht öffnen. %2</source>
        <translation>Não é possível abrir o arquivo do jogo “%1”. %2</translation>
    </message>
    <message>
        <source>Die Spieltexte „%1“ sind beschädigt.</source>
        <translation>Os textos do jogo “%1” estão danificados.</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert.</source>
        <translation>Os valores não foram carregados por completo; nada é salvo.</translation>
    </message>
    <message>
        <source>„%1“ ist für %2 keine ganze Zahl.</source>
        <translation>“%1” não é um número inteiro para %2.</translation>
    </message>
    <message>
        <source>%1 muss zwischen %2 und %3 liegen, nicht %4.</source>
        <translation>%1 deve ficar entre %2 e %3, não %4.</translation>
    </message>
    <message>
        <source>%1 ist „yes“ oder „no“, nicht „%2“.</source>
        <translation>%1 é “yes” ou “no”, não “%2”.</translation>
    </message>
    <message>
        <source>„%1“ in %2 ist keines der Itemgebäude %3.</source>
        <translation>“%1” em %2 não é nenhum dos edifícios de itens %3.</translation>
    </message>
    <message>
        <source>Einen Wert „%1“ gibt es nicht.</source>
        <translation>Não existe o valor “%1”.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wurde nicht übernommen: %2</source>
        <translation>A predefinição “%1” não foi aplicada: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>Die Datei ist größer als %1 Bytes.</source>
        <translation>O arquivo é maior que %1 bytes.</translation>
    </message>
    <message>
        <source>Sie ist kein gültiges XML-Dokument (Zeile %1, Spalte %2).</source>
        <translation>Não é um documento XML válido (linha %1, coluna %2).</translation>
    </message>
    <message>
        <source>Ihr Wurzelelement ist nicht „%1“.</source>
        <translation>Seu elemento raiz não é “%1”.</translation>
    </message>
    <message>
        <source>Das Format „%1“ ist keine Formatnummer.</source>
        <translation>O formato “%1” não é um número de formato.</translation>
    </message>
    <message>
        <source>Text außerhalb eines Werts.</source>
        <translation>Texto fora de um valor.</translation>
    </message>
    <message>
        <source>Ein Element „%1“ gehört nicht in eine Voreinstellung.</source>
        <translation>Um elemento “%1” não pertence a uma predefinição.</translation>
    </message>
    <message>
        <source>Ein Wert ohne Namen.</source>
        <translation>Um valor sem nome.</translation>
    </message>
    <message>
        <source>Der Wert %1 steht zweimal darin.</source>
        <translation>O valor %1 aparece duas vezes.</translation>
    </message>
    <message>
        <source>Die Voreinstellung stammt von der neueren Version %1 und enthält Werte, die diese Version nicht kennt; sie wurden ausgelassen: %2</source>
        <translation>A predefinição vem da versão mais recente %1 e contém valores que esta versão não conhece; eles foram omitidos: %2</translation>
    </message>
    <message>
        <source>Die Voreinstellung enthält Werte, die Quaystead nicht kennt; sie wurden ausgelassen: %1</source>
        <translation>A predefinição contém valores que o Quaystead não conhece; eles foram omitidos: %1</translation>
    </message>
</context>
<context>
    <name>modgen</name>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>No lugar da pasta “%1” há um atalho. O Quaystead não o segue; remova-o, por favor.</translation>
    </message>
    <message>
        <source>Die Verknüpfung „%1“ konnte nicht gelöscht werden.</source>
        <translation>Não foi possível excluir o atalho “%1”.</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht entfernt werden. %2</source>
        <translation>Não foi possível remover o mod “%1”. %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gelöscht werden.</source>
        <translation>Não foi possível excluir o arquivo “%1”.</translation>
    </message>
    <message>
        <source>Der Text ist kein XML-Dokument mit dem Element ModOps.</source>
        <translation>O texto não é um documento XML com o elemento ModOps.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ der Modifikation ist beschädigt: %2</source>
        <translation>O arquivo “%1” do mod está danificado: %2</translation>
    </message>
    <message>
        <source>Die Modifikation „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Não foi possível gravar o mod “%1”: %2</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>Zurücksetzen</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Não foi possível criar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation>O arquivo “%1” não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1 Bytes.</source>
        <translation>Ele tem mais de %1 bytes.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden: %2</source>
        <translation>Não foi possível gravar o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr nicht; bitte entfernen Sie sie.</source>
        <translation>No lugar da pasta “%1” há um atalho. O Quaystead não o segue; remova-o, por favor.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei.</source>
        <translation>Não foi possível criar a pasta “%1”: há um arquivo no lugar dela.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht in „%2“ umbenannt werden: %3</source>
        <translation>Não foi possível renomear “%1” para “%2”: %3</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort nichts; bitte entfernen Sie es.</source>
        <translation>No lugar da pasta “%1” há algo que não é uma pasta. O Quaystead não substitui nada ali; remova-o, por favor.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht mit „%2“ getauscht werden: %3</source>
        <translation>Não foi possível trocar “%1” por “%2”: %3</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden.</source>
        <translation>Não foi possível descobrir o nome de login do usuário (ID de usuário %1).</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2.</source>
        <translation>Não foi possível descobrir o nome de login do usuário (ID de usuário %1): %2.</translation>
    </message>
    <message>
        <source>Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar.</source>
        <translation>As configurações regionais de data e hora não estão disponíveis.</translation>
    </message>
    <message>
        <source>Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3</source>
        <translation>Não foi possível mover o arquivo de registro ilegível “%1” para “%2”: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet.</source>
        <translation>A chave de registro “%1” está aberta somente para leitura.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht geschrieben werden.</source>
        <translation>A chave de registro “%1” está aberta somente para leitura; o valor “%2” não pode ser gravado.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ kann nicht gelöscht werden.</source>
        <translation>A chave de registro “%1” está aberta somente para leitura; o valor “%2” não pode ser excluído.</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: Der Ordner „%1“ gehört nicht allein dem Benutzer.</source>
        <translation>Não é possível criar a trava contra uma segunda execução do programa: a pasta “%1” não pertence só ao usuário.</translation>
    </message>
    <message>
        <source>Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2</source>
        <translation>Não é possível criar o arquivo de trava “%1” contra uma segunda execução do programa: %2</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Erro %1</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1</source>
        <translation>Não foi possível mostrar a data e a hora nas configurações regionais: %1</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden.</source>
        <translation>Não foi possível descobrir o nome de login do usuário.</translation>
    </message>
    <message>
        <source>Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1.</source>
        <translation>Não foi possível descobrir o nome de login do usuário: %1.</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1</source>
        <translation>Não foi possível converter a data e a hora para a hora local: %1</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht angelegt werden: %2</source>
        <translation>Não foi possível criar a chave de registro “%1”: %2</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht geschrieben werden: %3</source>
        <translation>Não foi possível gravar o valor “%1” na chave de registro “%2”: %3</translation>
    </message>
    <message>
        <source>Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht gelöscht werden: %3</source>
        <translation>Não foi possível excluir o valor “%1” da chave de registro “%2”: %3</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ benennt keinen Schlüssel.</source>
        <translation>A chave de registro “%1” não indica nenhuma chave.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel „%1“ konnte nicht gelöscht werden: %2</source>
        <translation>Não foi possível excluir a chave de registro “%1”: %2</translation>
    </message>
    <message>
        <source>Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1</source>
        <translation>Não é possível criar a trava contra uma segunda execução do programa: %1</translation>
    </message>
    <message>
        <source>Die Versionsangaben des Programms können nicht gelesen werden: %1</source>
        <translation>As informações de versão do programa não podem ser lidas: %1</translation>
    </message>
    <message>
        <source>Sie endet vor Byte %1.</source>
        <translation>Ele termina antes do byte %1.</translation>
    </message>
    <message>
        <source>Der Ordner für lokale Anwendungsdaten ist unbekannt.</source>
        <translation>A pasta de dados locais dos aplicativos é desconhecida.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden.</source>
        <translation>Arquivo ou pasta não encontrado.</translation>
    </message>
    <message>
        <source>Keine Berechtigung.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr frei.</source>
        <translation>Não há mais espaço livre na unidade.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>A unidade está protegida contra gravação.</translation>
    </message>
    <message>
        <source>Dort steht ein Ordner.</source>
        <translation>Há uma pasta nesse lugar.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfads ist kein Ordner.</source>
        <translation>Parte do caminho não é uma pasta.</translation>
    </message>
    <message>
        <source>Dort steht schon eine Datei oder ein Ordner.</source>
        <translation>Já existe um arquivo ou uma pasta ali.</translation>
    </message>
    <message>
        <source>Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?).</source>
        <translation>O caminho passa por links demais (um laço?).</translation>
    </message>
    <message>
        <source>Der Name oder der Pfad ist zu lang.</source>
        <translation>O nome ou o caminho é longo demais.</translation>
    </message>
</context>
<context>
    <name>quaystead::GameValuesSource</name>
    <message>
        <source>Spielwerte werden gelesen: %1 %</source>
        <translation>Lendo os valores do jogo: %1 %</translation>
    </message>
    <message>
        <source>Spielwerte: %1 gelesen, gilt nach dem Speichern</source>
        <translation>Valores do jogo: %1 lido, vale depois de salvar</translation>
    </message>
    <message>
        <source>Spielwerte: installiertes Spiel (%1)</source>
        <translation>Valores do jogo: jogo instalado (%1)</translation>
    </message>
    <message>
        <source>Spielwerte: mitgeliefert</source>
        <translation>Valores do jogo: incluídos no Quaystead</translation>
    </message>
    <message>
        <source>Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)</source>
        <translation>No jogo instalado de %1 a %2 conforme o edifício; comparado com o primeiro (GUID %3)</translation>
    </message>
</context>
<context>
    <name>quaystead::InfoForm</name>
    <message>
        <source>Anleitung</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Die Anleitung konnte nicht gelesen werden:
%1</source>
        <translation>Não foi possível ler as instruções:
%1</translation>
    </message>
    <message>
        <source>Die Anleitung „%1“ konnte nicht gelesen werden.</source>
        <translation>Não foi possível ler as instruções “%1”.</translation>
    </message>
    <message>
        <source>Protokoll für Fehlerberichte: %1</source>
        <translation>Registro para relatórios de erros: %1</translation>
    </message>
</context>
<context>
    <name>quaystead::MainForm</name>
    <message>
        <source>Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten Spielstart.</source>
        <translation>O jogo está em execução. As alterações nos mods só terão efeito depois de iniciar o jogo de novo.</translation>
    </message>
    <message>
        <source>Alle Einstellungen zurücksetzen</source>
        <translation>Redefinir todas as configurações</translation>
    </message>
    <message>
        <source><byte value="xd"/>Diese Aktion setzt alle Einstellungen auf die <byte value="xd"/>Standardwerte des Spiels zurück.<byte value="xd"/></source>
        <translation><byte value="xd"/>Esta ação redefine todas as configurações para os <byte value="xd"/>valores padrão do jogo.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Einstellungen nicht gespeichert</source>
        <translation>Configurações não salvas</translation>
    </message>
    <message>
        <source><byte value="xd"/>Es wurden gegenüber der letzten Speicherung Änderungen vorgenommen.<byte value="xd"/><byte value="xd"/>Beenden verwirft die gemachten Änderungen und beendet das Programm.<byte value="xd"/></source>
        <translation><byte value="xd"/>Houve alterações desde a última vez que foi salvo.<byte value="xd"/><byte value="xd"/>Sair descarta as alterações feitas e fecha o programa.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Modifikationen speichern</source>
        <translation>Salvar modificações</translation>
    </message>
    <message>
        <source>Modifikation erzeugen</source>
        <translation>Criar modificação</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Prüfung der Modifikation</source>
        <translation>Verificação da modificação</translation>
    </message>
    <message>
        <source>Diese Änderungen findet das Spiel nicht: %1</source>
        <translation>O jogo não encontra estas alterações: %1</translation>
    </message>
    <message>
        <source>Trotzdem schreiben</source>
        <translation>Criar mesmo assim</translation>
    </message>
    <message>
        <source>Meldungen des Spiels zur Modifikation anzeigen</source>
        <translation>Mostrar as mensagens do jogo sobre o mod</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: ein geänderter Wert in „%1“.</source>
        <translation>Mod gravado: um valor alterado em “%1”.</translation>
    </message>
    <message>
        <source>Modifikation geschrieben: %1 geänderte Werte in „%2“.</source>
        <translation>Mod gravado: %1 valores alterados em “%2”.</translation>
    </message>
    <message>
        <source>Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Sem alterações: o mod foi removido. O jogo usa os próprios valores.</translation>
    </message>
    <message>
        <source>Keine Änderungen: es gibt keine Modifikation zu schreiben. Das Spiel verwendet seine eigenen Werte.</source>
        <translation>Sem alterações: não há mod para gravar. O jogo usa os próprios valores.</translation>
    </message>
    <message>
        <source>Eine ältere Kopie der Modifikation liegt in<byte value="xd"/>„%1“.<byte value="xd"/>Das Spiel lädt von zwei Kopien nur die mit der höheren Version und verwendet dann vielleicht deren Werte. Quaystead lässt diese Kopie unverändert; löschen Sie sie selbst, wenn das Spiel die Werte dieses Fensters verwenden soll.</source>
        <translation>Uma cópia mais antiga do mod está em<byte value="xd"/>“%1”.<byte value="xd"/>De duas cópias, o jogo carrega só a de versão mais alta e pode usar os valores dela. O Quaystead deixa essa cópia como está; exclua-a você mesmo se o jogo deve usar os valores desta janela.</translation>
    </message>
    <message>
        <source>Der Zwischenspeicher des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>konnte nicht gelöscht werden. Löschen Sie ihn vor dem nächsten Spielstart, damit das Spiel die Modifikation neu liest.</source>
        <translation>Não foi possível excluir o cache do carregador de mods<byte value="xd"/>“%1”.<byte value="xd"/>Exclua-o antes da próxima inicialização do jogo, para que o jogo leia o mod de novo.</translation>
    </message>
    <message>
        <source>Vom Spiel geladen</source>
        <translation>Carregado pelo jogo</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, 1 Warnung</source>
        <translation>Carregado pelo jogo, 1 aviso</translation>
    </message>
    <message>
        <source>Vom Spiel geladen, %1 Warnungen</source>
        <translation>Carregado pelo jogo, %1 avisos</translation>
    </message>
    <message>
        <source>Nicht geladen</source>
        <translation>Não carregado</translation>
    </message>
    <message>
        <source>Das Protokoll des Mod-Loaders<byte value="xd"/>„%1“<byte value="xd"/>nennt diese Modifikation nicht: das Spiel hat sie beim letzten Start nicht geladen.</source>
        <translation>O log do carregador de mods<byte value="xd"/>“%1”<byte value="xd"/>não cita este mod: o jogo não o carregou na última inicialização.</translation>
    </message>
    <message>
        <source>… und %1 weitere Zeilen</source>
        <translation>… e mais %1 linhas</translation>
    </message>
    <message>
        <source>Zeilen zu dieser Modifikation aus<byte value="xd"/>„%1“:</source>
        <translation>Linhas sobre este mod em<byte value="xd"/>“%1”:</translation>
    </message>
    <message>
        <source>Meldungen des Spiels</source>
        <translation>Mensagens do jogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Koop-Code: %1</source>
        <translation>Código co-op: %1</translation>
    </message>
    <message>
        <source>Nicht geladen: 1 Fehler</source>
        <translation>Não carregado: 1 erro</translation>
    </message>
    <message>
        <source>Nicht geladen: %1 Fehler</source>
        <translation>Não carregado: %1 erros</translation>
    </message>
    <message>
        <source>Vom Spieler abgeschaltet</source>
        <translation>Desativado pelo jogador</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>não</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Aktuelle Werte speichern …</source>
        <translation>Salvar valores atuais …</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Excluir</translation>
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
        <translation>Valores do jogo</translation>
    </message>
    <message>
        <source>für alle Gebäude verwenden</source>
        <translation>usar para todos os edifícios</translation>
    </message>
    <message>
        <source>Voreinstellungen lassen sich erst nutzen, wenn alle Werte geladen sind.</source>
        <translation>As predefinições só podem ser usadas quando todos os valores estiverem carregados.</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ ändert keinen Wert.</source>
        <translation>A predefinição “%1” não altera nenhum valor.</translation>
    </message>
    <message>
        <source>Voreinstellung übernehmen</source>
        <translation>Aplicar predefinição</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Name der Voreinstellung:</source>
        <translation>Nome da predefinição:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ gibt es schon; sie wird durch die aktuellen Werte ersetzt.</source>
        <translation>A predefinição “%1” já existe; ela será substituída pelos valores atuais.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Excluir predefinição</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ wird gelöscht.</source>
        <translation>A predefinição “%1” será excluída.</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren</source>
        <translation>Exportar predefinição</translation>
    </message>
    <message>
        <source>Voreinstellungen (*.quaystead)</source>
        <translation>Predefinições (*.quaystead)</translation>
    </message>
    <message>
        <source>Voreinstellung importieren</source>
        <translation>Importar predefinição</translation>
    </message>
    <message>
        <source>Die Voreinstellung „%1“ steht jetzt unter „Voreinstellungen“ bereit.</source>
        <translation>A predefinição “%1” agora está disponível em “Predefinições”.</translation>
    </message>
    <message>
        <source>Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen.</source>
        <translation>Valores alterados desde “Criar modificação”: o mod ainda tem os anteriores.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Die Modifikation im Spiel bleibt, wie sie geschrieben ist, <byte value="xd"/>bis Sie „Modifikation erzeugen“ wählen.<byte value="xd"/></source>
        <translation><byte value="xd"/>O mod no jogo continua como foi gravado <byte value="xd"/>até você escolher “Criar modificação”.<byte value="xd"/></translation>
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
        <translation>Aplicar predefinição</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ übernehmen</source>
        <translation>Aplicar a predefinição “%1”</translation>
    </message>
    <message>
        <source>Diese Werte übernehmen? Sie gelten als Änderungen, bis sie gespeichert werden oder die Modifikation erzeugt wird.</source>
        <translation>Aplicar estes valores? Eles contam como alterações até serem salvos ou o mod ser criado.</translation>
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
        <translation>A linha não tem atributo na posição %1.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ hat kein Attribut an Position %2.</source>
        <translation>A linha com Type “%1” não tem atributo na posição %2.</translation>
    </message>
    <message>
        <source>Die Zeile in der Datei „%1“ hat kein Attribut an Position %2.</source>
        <translation>A linha no arquivo “%1” não tem atributo na posição %2.</translation>
    </message>
    <message>
        <source>Die Zeile mit Type „%1“ in der Datei „%2“ hat kein Attribut an Position %3.</source>
        <translation>A linha com Type “%1” no arquivo “%2” não tem atributo na posição %3.</translation>
    </message>
    <message>
        <source>Es wurde keine Zeile des Dokuments angegeben.</source>
        <translation>Nenhuma linha do documento foi indicada.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde nicht gefunden.</source>
        <translation>O arquivo “%1” não foi encontrado.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ist kein gültiges XML-Dokument (Zeile %2, Spalte %3).</source>
        <translation>O arquivo “%1” não é um documento XML válido (linha %2, coluna %3).</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält kein Element „Buildings“.</source>
        <translation>O arquivo “%1” não contém o elemento “Buildings”.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht gespeichert werden: %2</source>
        <translation>Não foi possível salvar o arquivo “%1”: %2</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Type „%2“.</source>
        <translation>No arquivo “%1” falta a linha com Type “%2”.</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile mit Pos „%2“.</source>
        <translation>No arquivo “%1” falta a linha com Pos “%2”.</translation>
    </message>
    <message>
        <source>In der Datei „%1“ fehlt die Zeile Nr. %2 mit Type „%3“.</source>
        <translation>No arquivo “%1” falta a linha nº %2 com Type “%3”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger boolescher Wert</source>
        <translation>“%1” não é um valor booleano válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>template</name>
    <message>
        <source>Das Archiv „%1“ kann nicht geöffnet werden: %2</source>
        <translation>O arquivo compactado “%1” não pode ser aberto: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ kann nicht gelesen werden: %2</source>
        <translation>O arquivo compactado “%1” não pode ser lido: %2</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ enthält den Eintrag „%2“, der außerhalb des Programmordners landen würde; es wird nichts entpackt.</source>
        <translation>O arquivo compactado “%1” contém a entrada “%2”, que iria parar fora da pasta do programa; nada é extraído.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ des Archivs „%2“ ist zu groß; es wird nichts entpackt.</source>
        <translation>A entrada “%1” do arquivo compactado “%2” é grande demais; nada é extraído.</translation>
    </message>
    <message>
        <source>Das Archiv „%1“ ist beschädigt.</source>
        <translation>O arquivo compactado “%1” está danificado.</translation>
    </message>
    <message>
        <source>Es ist kein Zip-Archiv.</source>
        <translation>Não é um arquivo zip.</translation>
    </message>
    <message>
        <source>Es ist beschädigt.</source>
        <translation>Está danificado.</translation>
    </message>
    <message>
        <source>Der Arbeitsspeicher reicht nicht aus.</source>
        <translation>A memória não é suficiente.</translation>
    </message>
</context>
</TS>
