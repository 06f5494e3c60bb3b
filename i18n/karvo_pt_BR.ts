<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>karvo::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Wheel base firmware %1</source>
        <translation>Firmware da base %1</translation>
    </message>
    <message>
        <source>Wheel base connected; its firmware version has not been read yet</source>
        <translation>Base conectada; a versão do firmware ainda não foi lida</translation>
    </message>
    <message>
        <source>No wheel base connected</source>
        <translation>Nenhuma base conectada</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Configurações: %1</translation>
    </message>
    <message>
        <source>Application log: %1</source>
        <translation>Registro do aplicativo: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Games: %1</source>
        <translation>Jogos: %1</translation>
    </message>
    <message>
        <source>Debug log (with &quot;Log to File&quot;): %1</source>
        <translation>Registro de depuração (com &quot;Registrar em arquivo&quot;): %1</translation>
    </message>
    <message>
        <source>Simulated wheel base: %1</source>
        <translation>Base simulada: %1</translation>
    </message>
    <message>
        <source>Files in use:</source>
        <translation>Arquivos em uso:</translation>
    </message>
</context>
<context>
    <name>karvo::BasePage</name>
    <message>
        <source>Steering</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Maximum steering angle</source>
        <translation>Ângulo máximo de giro</translation>
    </message>
    <message>
        <source>Degrees of wheel rotation, lock to lock</source>
        <translation>Graus de giro do volante, de batente a batente</translation>
    </message>
    <message>
        <source>Decrease maximum steering angle</source>
        <translation>Diminuir o ângulo máximo de giro</translation>
    </message>
    <message>
        <source>Increase maximum steering angle</source>
        <translation>Aumentar o ângulo máximo de giro</translation>
    </message>
    <message>
        <source>Decrease the maximum steering angle by one degree</source>
        <translation>Diminuir o ângulo máximo de giro em um grau</translation>
    </message>
    <message>
        <source>Increase the maximum steering angle by one degree</source>
        <translation>Aumentar o ângulo máximo de giro em um grau</translation>
    </message>
    <message>
        <source>Max &amp;Angle</source>
        <translation>Â&amp;ngulo máx.</translation>
    </message>
    <message>
        <source>Centerize</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Makes the wheel&apos;s present position its centre</source>
        <translation>Torna a posição atual do volante o seu centro</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Starts the wheel base&apos;s calibration</source>
        <translation>Inicia a calibração da base</translation>
    </message>
    <message>
        <source>Force Settings</source>
        <translation>Configurações de força</translation>
    </message>
    <message>
        <source>S&amp;top Force</source>
        <translation>Força de ba&amp;tente</translation>
    </message>
    <message>
        <source>Stop force</source>
        <translation>Força de batente</translation>
    </message>
    <message>
        <source>M&amp;in Force</source>
        <translation>Força m&amp;ín.</translation>
    </message>
    <message>
        <source>Minimum force</source>
        <translation>Força mínima</translation>
    </message>
    <message>
        <source>Max Force</source>
        <translation>Força máx.</translation>
    </message>
    <message>
        <source>Maximum force</source>
        <translation>Força máxima</translation>
    </message>
    <message>
        <source>Advanced Filter</source>
        <translation>Filtro avançado</translation>
    </message>
    <message>
        <source>&amp;Overall</source>
        <translation>Ge&amp;ral</translation>
    </message>
    <message>
        <source>Overall filter</source>
        <translation>Filtro geral</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Amortecimento</translation>
    </message>
    <message>
        <source>Damper filter</source>
        <translation>Filtro de amortecimento</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inércia</translation>
    </message>
    <message>
        <source>Inertia filter</source>
        <translation>Filtro de inércia</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Atrito</translation>
    </message>
    <message>
        <source>Friction filter</source>
        <translation>Filtro de atrito</translation>
    </message>
    <message>
        <source>FFB frequency</source>
        <translation>Frequência FFB</translation>
    </message>
    <message>
        <source>Filter Q factor</source>
        <translation>Fator Q do filtro</translation>
    </message>
    <message>
        <source>Filter peak gain</source>
        <translation>Ganho de pico do filtro</translation>
    </message>
    <message>
        <source>FFB Frequency</source>
        <translation>Frequência FFB</translation>
    </message>
    <message>
        <source>&amp;Q Factor</source>
        <translation>Fator &amp;Q</translation>
    </message>
    <message>
        <source>Pea&amp;k Gain</source>
        <translation>Ganho de pic&amp;o</translation>
    </message>
    <message>
        <source>Game Effects</source>
        <translation>Efeitos do jogo</translation>
    </message>
    <message>
        <source>Enable Te&amp;lemetry</source>
        <translation>Ativar te&amp;lemetria</translation>
    </message>
    <message>
        <source>Enable telemetry</source>
        <translation>Ativar telemetria</translation>
    </message>
    <message>
        <source>O&amp;verall</source>
        <translation>G&amp;eral</translation>
    </message>
    <message>
        <source>Game overall gain</source>
        <translation>Jogo: ganho geral</translation>
    </message>
    <message>
        <source>Constant Gain</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Game constant gain</source>
        <translation>Jogo: ganho constante</translation>
    </message>
    <message>
        <source>Ramp Gain</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Game ramp gain</source>
        <translation>Jogo: ganho rampa</translation>
    </message>
    <message>
        <source>Spring Gain</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Game spring gain</source>
        <translation>Jogo: ganho mola</translation>
    </message>
    <message>
        <source>Damper Gain</source>
        <translation>Amortecimento</translation>
    </message>
    <message>
        <source>Game damper gain</source>
        <translation>Jogo: ganho amortecimento</translation>
    </message>
    <message>
        <source>Inertia Gain</source>
        <translation>Inércia</translation>
    </message>
    <message>
        <source>Game inertia gain</source>
        <translation>Jogo: ganho inércia</translation>
    </message>
    <message>
        <source>Friction Gain</source>
        <translation>Atrito</translation>
    </message>
    <message>
        <source>Game friction gain</source>
        <translation>Jogo: ganho atrito</translation>
    </message>
    <message>
        <source>Square Gain</source>
        <translation>Onda quadrada</translation>
    </message>
    <message>
        <source>Game square gain</source>
        <translation>Jogo: ganho onda quadrada</translation>
    </message>
    <message>
        <source>Triangle Gain</source>
        <translation>Onda triangular</translation>
    </message>
    <message>
        <source>Game triangle gain</source>
        <translation>Jogo: ganho onda triangular</translation>
    </message>
    <message>
        <source>Sine Gain</source>
        <translation>Senoide</translation>
    </message>
    <message>
        <source>Game sine gain</source>
        <translation>Jogo: ganho senoide</translation>
    </message>
    <message>
        <source>Sawtooth Up</source>
        <translation>Serra ascendente</translation>
    </message>
    <message>
        <source>Game sawtooth up gain</source>
        <translation>Jogo: ganho dente de serra ascendente</translation>
    </message>
    <message>
        <source>Sawtooth Down</source>
        <translation>Serra descendente</translation>
    </message>
    <message>
        <source>Game sawtooth down gain</source>
        <translation>Jogo: ganho dente de serra descendente</translation>
    </message>
    <message>
        <source>User Effects</source>
        <translation>Efeitos do usuário</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>%1 effect</source>
        <translation>Efeito %1</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>%1 force</source>
        <translation>%1: força</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1: ganho</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Effect offset</source>
        <translation>Deslocamento do efeito</translation>
    </message>
    <message>
        <source>Effect gain</source>
        <translation>Ganho do efeito</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Effect saturation</source>
        <translation>Saturação do efeito</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coeficiente</translation>
    </message>
    <message>
        <source>Effect coefficient</source>
        <translation>Coeficiente do efeito</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Enviar as configurações desta página para a base</translation>
    </message>
    <message>
        <source>Not applied yet</source>
        <translation>Ainda não aplicado</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Perfis</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Carregar perfil</translation>
    </message>
    <message>
        <source>Loads the chosen profile on the wheel base</source>
        <translation>Carrega o perfil escolhido na base</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Saves the settings on the wheel base into the chosen profile</source>
        <translation>Salva as configurações da base no perfil escolhido</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Perfil %1</translation>
    </message>
</context>
<context>
    <name>karvo::CommandLine</name>
    <message>
        <source>Use the built-in simulated wheel base.</source>
        <translation>Usar a base simulada embutida.</translation>
    </message>
    <message>
        <source>With --simulate: append every report on the wire to &lt;file&gt;.</source>
        <translation>Com --simulate: acrescentar cada relatório da linha a &lt;file&gt;.</translation>
    </message>
    <message>
        <source>With --simulate: statistics rate off, gentle (default), 1khz or max.</source>
        <translation>Com --simulate: taxa de estatísticas off, gentle (padrão), 1khz ou max.</translation>
    </message>
    <message>
        <source>Start in the system tray (minimized where there is none).</source>
        <translation>Iniciar na bandeja do sistema (minimizado onde não houver uma).</translation>
    </message>
    <message>
        <source>Show the texts in this language: en, de, fr, es, it, pl or pt_BR (default: the one chosen in Preferences).</source>
        <translation>Mostrar os textos neste idioma: en, de, fr, es, it, pl ou pt_BR (padrão: o escolhido nas Preferências).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ajuda e sair.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>a opção &quot;%1&quot; precisa de um valor</translation>
    </message>
    <message>
        <source>unknown statistics rate &quot;%1&quot; (use off, gentle, 1khz or max)</source>
        <translation>taxa de estatísticas desconhecida &quot;%1&quot; (use off, gentle, 1khz ou max)</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (use %2)</source>
        <translation>idioma desconhecido &quot;%1&quot; (use %2)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace precisa de --simulate</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Try &quot;karvo-wheel-config --help&quot; for the options.</source>
        <translation>Tente &quot;karvo-wheel-config --help&quot; para ver as opções.</translation>
    </message>
    <message>
        <source>%1 (simulated wheel base)</source>
        <translation>%1 (base simulada)</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2); its window is shown.</source>
        <translation>%1 já está em execução (pid %2); a janela dele é mostrada.</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2).</source>
        <translation>%1 já está em execução (pid %2).</translation>
    </message>
    <message>
        <source>Usage: karvo-wheel-config [options]</source>
        <translation>Uso: karvo-wheel-config [opções]</translation>
    </message>
    <message>
        <source>Karvo Wheel Configuration: finds the Karvo wheel base, edits its configuration and profiles, and shows what it streams.</source>
        <translation>Karvo Wheel Configuration: encontra a base Karvo, edita sua configuração e seus perfis, e mostra o que ela transmite.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s own options (-platform, -style, -session, ...) are accepted too.</source>
        <translation>As opções próprias do toolkit (-platform, -style, -session, ...) também são aceitas.</translation>
    </message>
    <message>
        <source>The command-line companion is karvo-wheel; see man karvo-wheel-config.</source>
        <translation>O companheiro de linha de comando é o karvo-wheel; veja man karvo-wheel-config.</translation>
    </message>
</context>
<context>
    <name>karvo::CommandTable</name>
    <message>
        <source>link, device node, product name, firmware version</source>
        <translation>conexão, nó do dispositivo, nome do produto, versão do firmware</translation>
    </message>
    <message>
        <source>Finds the wheel base, asks for its firmware version and prints the link,
the device node, the product name and the firmware version.</source>
        <translation>Encontra a base, pede a versão do firmware e mostra a conexão,
o nó do dispositivo, o nome do produto e a versão do firmware.</translation>
    </message>
    <message>
        <source>load or save profile N (1 to 5)</source>
        <translation>carregar ou salvar o perfil N (1 a 5)</translation>
    </message>
    <message>
        <source>profile load N   Loads profile N (1 to 5) as the window&apos;s &quot;Load&quot; button does,
                 then writes the loaded settings back once the wheel base has
                 answered, and stores N as the active profile, so that the next
                 start of the window applies the same profile.
profile save N   Saves profile N as the window&apos;s &quot;Save&quot; button does: the
                 profile&apos;s current settings are written and stored in the wheel
                 base; N becomes the active profile.</source>
        <translation>profile load N   Carrega o perfil N (1 a 5) como o botão &quot;Carregar&quot; da janela,
                 depois grava de volta as configurações carregadas quando a base
                 responde, e guarda N como perfil ativo, para que o próximo
                 início da janela aplique o mesmo perfil.
profile save N   Salva o perfil N como o botão &quot;Salvar&quot; da janela: as
                 configurações atuais do perfil são gravadas e salvas na
                 base; N passa a ser o perfil ativo.</translation>
    </message>
    <message>
        <source>the records of a profile slot or the hardware records</source>
        <translation>os registros de um slot de perfil ou do hardware</translation>
    </message>
    <message>
        <source>Reads the records of profile N&apos;s slot (the active profile without --profile), or
with &apos;hardware&apos; the motor and joystick records, and prints them as
RECORD.FIELD=VALUE lines in the field names of the profile file format and the
numbers and units the window shows (wheelBase.totalForceGain=30%); with --raw,
the wire values of the format (3000); with --json, the format&apos;s record objects.</source>
        <translation>Lê os registros do slot do perfil N (o perfil ativo sem --profile), ou
com &apos;hardware&apos; os registros motor e joystick, e os mostra como linhas
RECORD.FIELD=VALUE com os nomes de campo do formato de arquivo de perfil e os
números e unidades da janela (wheelBase.totalForceGain=30%); com --raw,
os valores do protocolo (3000); com --json, os objetos de registro do formato.</translation>
    </message>
    <message>
        <source>change fields of a profile slot or of the hardware</source>
        <translation>alterar campos de um slot de perfil ou do hardware</translation>
    </message>
    <message>
        <source>Changes fields of profile N&apos;s slot (records wheelBase and userEffect) or, with
&apos;hardware&apos;, of the hardware records (motor and joystick), for example
  karvo-wheel set wheelBase.steeringAngle=900 userEffect.enableSpring=false
Values are the window&apos;s numbers; a gain needs its unit (wheelBase.totalForceGain=30%)
and a list takes its entry&apos;s text or index. With --raw they are wire values
(--raw wheelBase.totalForceGain=3000). Each is checked as an import checks a file,
all before anything is sent. The slot is read, changed and written back as the
window&apos;s &quot;Apply&quot; writes it; --save then stores it in the wheel base.</source>
        <translation>Altera campos do slot do perfil N (registros wheelBase e userEffect) ou, com
&apos;hardware&apos;, dos registros de hardware (motor e joystick), por exemplo
  karvo-wheel set wheelBase.steeringAngle=900 userEffect.enableSpring=false
Os valores são os números da janela; um ganho precisa da unidade (wheelBase.totalForceGain=30%)
e uma lista aceita o texto ou o índice do item. Com --raw são valores do protocolo
(--raw wheelBase.totalForceGain=3000). Cada um é verificado como na importação de um arquivo,
todos antes de qualquer envio. O slot é lido, alterado e gravado de volta como
&quot;Aplicar&quot; o grava na janela; --save depois o salva na base.</translation>
    </message>
    <message>
        <source>write profile N to a profile file</source>
        <translation>gravar o perfil N em um arquivo de perfil</translation>
    </message>
    <message>
        <source>Reads profile N&apos;s slot and writes it to FILE in the profile file format.</source>
        <translation>Lê o slot do perfil N e o grava em FILE no formato de arquivo de perfil.</translation>
    </message>
    <message>
        <source>write a profile file to profile N</source>
        <translation>gravar um arquivo de perfil no perfil N</translation>
    </message>
    <message>
        <source>Checks the profile file FILE whole, then writes its records to profile N&apos;s slot;
--save then stores them in the wheel base. A file with a fault changes nothing
and ends with exit code 2.</source>
        <translation>Verifica o arquivo de perfil FILE inteiro, depois grava seus registros no slot do perfil N;
--save depois os salva na base. Um arquivo com erro não altera nada
e termina com o código de saída 2.</translation>
    </message>
    <message>
        <source>the five profiles and the hardware settings into a backup file</source>
        <translation>os cinco perfis e as configurações de hardware em um arquivo de backup</translation>
    </message>
    <message>
        <source>Loads and reads each profile slot and the hardware slot, then loads the active
profile again, and writes everything to FILE. The file is written only when
every answer has come.</source>
        <translation>Carrega e lê cada slot de perfil e o slot de hardware, carrega de novo o perfil
ativo e grava tudo em FILE. O arquivo só é gravado quando
todas as respostas chegaram.</translation>
    </message>
    <message>
        <source>a backup file back into the wheel base</source>
        <translation>um arquivo de backup de volta para a base</translation>
    </message>
    <message>
        <source>Checks the backup file FILE whole, then writes and saves each profile slot and the
hardware settings, and loads the active profile again. Asks first unless --yes is
given; without a terminal to ask on, --yes is needed.</source>
        <translation>Verifica o arquivo de backup FILE inteiro, depois grava e salva cada slot de perfil e as
configurações de hardware, e carrega de novo o perfil ativo. Pergunta antes, a menos que
--yes seja dado; sem um terminal para perguntar, --yes é necessário.</translation>
    </message>
    <message>
        <source>start the calibration of the wheel</source>
        <translation>iniciar a calibração do volante</translation>
    </message>
    <message>
        <source>Starts the calibration of the wheel, for profile N or the active profile.</source>
        <translation>Inicia a calibração do volante, para o perfil N ou o perfil ativo.</translation>
    </message>
    <message>
        <source>centre the wheel</source>
        <translation>centralizar o volante</translation>
    </message>
    <message>
        <source>Centres the wheel, for profile N or the active profile.</source>
        <translation>Centraliza o volante, para o perfil N ou o perfil ativo.</translation>
    </message>
    <message>
        <source>live statistics</source>
        <translation>estatísticas ao vivo</translation>
    </message>
    <message>
        <source>Shows the statistics that the wheel base streams (encoder, PWM, calculated
forces, effect forces, joystick axes) as a table that refreshes, in the numbers
the window&apos;s &quot;Debug&quot; page shows (with --raw, the wire values), or with --json
as one JSON object per line and record, keyed by the record&apos;s field names
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Runs for S
seconds, or until interrupted; ends with exit code 1 when the stream stops for
longer than the time-out.</source>
        <translation>Mostra as estatísticas que a base transmite (encoder, PWM, forças
calculadas, forças dos efeitos, eixos do joystick) em uma tabela que se atualiza, com os números
da página &quot;Depuração&quot; da janela (com --raw, os valores do protocolo), ou com --json
como um objeto JSON por linha e registro, com os nomes de campo como chaves
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Dura S
segundos ou até ser interrompido; termina com o código 1 se o fluxo parar por
mais tempo que o limite.</translation>
    </message>
    <message>
        <source>force feedback through the kernel, checked against what the base renders</source>
        <translation>force feedback pelo kernel, verificado com o que a base reproduz</translation>
    </message>
    <message>
        <source>the rules that load a profile per game</source>
        <translation>as regras que carregam um perfil por jogo</translation>
    </message>
    <message>
        <source>what keeps the wheel base from being used, and what to do</source>
        <translation>o que impede o uso da base e o que fazer</translation>
    </message>
    <message>
        <source>Checks, in order, what the wheel base needs: that it is on USB, its HID interface
and /dev/hidraw node, access to the node (the device access rule installed and
applied, the user at the seat), and that no other program holds it; then what the
window uses beside it: logind, the session bus, a tray, a notification service.
Prints one line per check and what to do about the first problem; with --json,
every check with its id, state, finding and advice.
--fix installs the device access rule when its absence is the first problem (asking
for an administrator&apos;s password through pkexec), then checks again.
Exit code 0 when nothing keeps the wheel base from being used, else that of the
first problem: 3 no wheel base, 4 no access, 5 in use by another program.</source>
        <translation>Verifica, em ordem, o que a base precisa: que esteja no USB, sua interface HID
e seu nó /dev/hidraw, o acesso ao nó (a regra de acesso ao dispositivo instalada e
aplicada, o usuário no posto) e que nenhum outro programa a esteja usando; depois o que a
janela usa junto: logind, o barramento de sessão, uma bandeja, um serviço de notificações.
Mostra uma linha por verificação e o que fazer com o primeiro problema; com --json,
cada verificação com seu id, estado, constatação e conselho.
--fix instala a regra de acesso ao dispositivo quando sua ausência é o primeiro problema (pedindo
a senha de um administrador pelo pkexec), e depois verifica de novo.
Código de saída 0 quando nada impede o uso da base; senão, o do
primeiro problema: 3 nenhuma base, 4 sem acesso, 5 em uso por outro programa.</translation>
    </message>
    <message>
        <source>ffb info           The wheel base&apos;s joystick (its event node) and what it offers:
                   name, ids, axes, the effect types, how many effects it holds,
                   gain and autocentre, the driver and the kernel.
ffb play EFFECT [--strength P%] [--seconds S] [--yes]
                   Plays one short standard pattern of EFFECT (constant, ramp,
                   spring, damper, inertia, friction, square, triangle, sine,
                   saw-up, saw-down) through the kernel for S seconds (at most 2)
                   and says what the wheel base rendered.
ffb check [--strength P%] [--yes]
                   Plays every effect type one after the other and prints each
                   verdict and an overall line; with --json, the report.
The strength (default 25 %, at most 100 %) caps each effect&apos;s own level, magnitude or
coefficients; the gain and autocentre of the device are never written. The wheel
moves: play and check ask first unless --yes is given, and without a terminal to ask
on, --yes is needed. Exit code 0 when every effect played reached the wheel base, 1
when one did not; 3, 4 or 5 when the wheel base or its event node is missing, cannot
be opened or is in use. While the window of the same mode runs, it is asked to play
(after the confirmation here): it shows what plays and answers with the verdicts.</source>
        <translation>ffb info           O joystick da base (seu nó de eventos) e o que ele oferece:
                   nome, ids, eixos, os tipos de efeito, quantos efeitos comporta,
                   ganho e autocentralização, o driver e o kernel.
ffb play EFFECT [--strength P%] [--seconds S] [--yes]
                   Reproduz um padrão curto de EFFECT (constant, ramp,
                   spring, damper, inertia, friction, square, triangle, sine,
                   saw-up, saw-down) pelo kernel durante S segundos (no máximo 2)
                   e diz o que a base reproduziu.
ffb check [--strength P%] [--yes]
                   Reproduz cada tipo de efeito um após o outro e mostra cada
                   veredito e uma linha geral; com --json, o relatório.
A intensidade (padrão 25 %, no máximo 100 %) limita o nível, a magnitude ou os
coeficientes de cada efeito; o ganho e a autocentralização do dispositivo nunca são gravados. O volante
se move: play e check perguntam antes, a menos que --yes seja dado, e sem um terminal para
perguntar, --yes é necessário. Código de saída 0 quando cada efeito reproduzido chegou à base, 1
quando algum não chegou; 3, 4 ou 5 quando a base ou seu nó de eventos falta, não pode
ser aberto ou está em uso. Enquanto a janela do mesmo modo está aberta, ela é que reproduz
(após a confirmação aqui): mostra o que está tocando e responde com os vereditos.</translation>
    </message>
    <message>
        <source>games list                  the switch, the default profile and the rules
games add NAME (--exe NAME | --steam-app ID) --profile N
                            a rule: the game NAME, recognised by its executable name
                            or its Steam app ID, loads profile N when it starts
games remove NAME           removes the rule of that name
games default N|none        the profile loaded when the last game ends
games enable on|off         switches profiles by game, or not
The rules live in games.json in the window&apos;s settings folder. With --json, each
prints the rules after the change as one JSON document.</source>
        <translation>games list                  a chave, o perfil padrão e as regras
games add NAME (--exe NAME | --steam-app ID) --profile N
                            uma regra: o jogo NAME, reconhecido pelo nome do executável
                            ou pelo ID de aplicativo Steam, carrega o perfil N quando inicia
games remove NAME           remove a regra com esse nome
games default N|none        o perfil carregado quando o último jogo termina
games enable on|off         troca de perfil por jogo, ou não
As regras ficam em games.json, na pasta de configurações da janela. Com --json, cada
comando mostra as regras após a mudança como um único documento JSON.</translation>
    </message>
</context>
<context>
    <name>karvo::CompanionText</name>
    <message>
        <source>--profile needs a profile number, 1 to 5</source>
        <translation>--profile precisa de um número de perfil, de 1 a 5</translation>
    </message>
    <message>
        <source>--profile: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>--profile: &apos;%1&apos; não é um número de perfil (1 a 5)</translation>
    </message>
    <message>
        <source>the active profile stored in %1 (ActiveProfile=%2 in [Profiles]) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>o perfil ativo salvo em %1 (ActiveProfile=%2 em [Profiles]) não é um dos perfis de 1 a 5; indique um com --profile N</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>profile: unknown action &apos;%1&apos; (load or save)</source>
        <translation>profile: ação desconhecida &apos;%1&apos; (load ou save)</translation>
    </message>
    <message>
        <source>profile %1 needs a profile number, 1 to 5</source>
        <translation>profile %1 precisa de um número de perfil, de 1 a 5</translation>
    </message>
    <message>
        <source>profile %1: &apos;%2&apos; is not a profile number (1 to 5)</source>
        <translation>profile %1: &apos;%2&apos; não é um número de perfil (1 a 5)</translation>
    </message>
    <message>
        <source>export needs a profile number and a file</source>
        <translation>export precisa de um número de perfil e um arquivo</translation>
    </message>
    <message>
        <source>export: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>export: &apos;%1&apos; não é um número de perfil (1 a 5)</translation>
    </message>
    <message>
        <source>import needs a file and a profile number</source>
        <translation>import precisa de um arquivo e um número de perfil</translation>
    </message>
    <message>
        <source>import: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>import: &apos;%1&apos; não é um número de perfil (1 a 5)</translation>
    </message>
    <message>
        <source>backup needs a file</source>
        <translation>backup precisa de um arquivo</translation>
    </message>
    <message>
        <source>restore needs a file</source>
        <translation>restore precisa de um arquivo</translation>
    </message>
    <message>
        <source>restore replaces every profile and the hardware settings; add --yes</source>
        <translation>restore substitui todos os perfis e as configurações de hardware; acrescente --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was changed</source>
        <translation>cancelado; nada foi alterado</translation>
    </message>
    <message>
        <source>profile needs &apos;load N&apos; or &apos;save N&apos;</source>
        <translation>profile precisa de &apos;load N&apos; ou &apos;save N&apos;</translation>
    </message>
    <message>
        <source>--profile and hardware exclude each other</source>
        <translation>--profile e hardware se excluem</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not RECORD.FIELD=VALUE</source>
        <translation>&apos;%1&apos; não é RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>%1 is a hardware record: use &apos;set hardware&apos;</source>
        <translation>%1 é um registro de hardware: use &apos;set hardware&apos;</translation>
    </message>
    <message>
        <source>%1 is a profile record: leave out &apos;hardware&apos;</source>
        <translation>%1 é um registro de perfil: retire &apos;hardware&apos;</translation>
    </message>
    <message>
        <source>unknown record &apos;%1&apos; (%2)</source>
        <translation>registro desconhecido &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>set needs at least one RECORD.FIELD=VALUE</source>
        <translation>set precisa de pelo menos um RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>--seconds needs a number of seconds</source>
        <translation>--seconds precisa de um número de segundos</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a positive number of seconds</source>
        <translation>--seconds: &apos;%1&apos; não é um número positivo de segundos</translation>
    </message>
    <message>
        <source>the wheel base sent no statistics within %1 ms</source>
        <translation>a base não enviou estatísticas em %1 ms</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <source>%1 loaded (slot %2) and applied; it is the active profile now.</source>
        <translation>%1 carregado (slot %2) e aplicado; agora é o perfil ativo.</translation>
    </message>
    <message>
        <source>%1 saved (slot %2).</source>
        <translation>%1 salvo (slot %2).</translation>
    </message>
    <message>
        <source>Calibration started (%1, slot %2).</source>
        <translation>Calibração iniciada (%1, slot %2).</translation>
    </message>
    <message>
        <source>Centring started (%1, slot %2).</source>
        <translation>Centralização iniciada (%1, slot %2).</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Conexão:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produto:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>The wheel will move. Are your hands clear of the wheel, or on it? [y/N] </source>
        <translation>O volante vai se mover. Suas mãos estão longe do volante, ou firmes nele? [y/N] </translation>
    </message>
    <message>
        <source>the wheel will move; add --yes</source>
        <translation>o volante vai se mover; acrescente --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was played</source>
        <translation>cancelado; nada foi reproduzido</translation>
    </message>
    <message>
        <source>the window answered with a node that is not valid: %1</source>
        <translation>a janela respondeu com um nó inválido: %1</translation>
    </message>
    <message>
        <source>the window answered with a report that is not valid: %1</source>
        <translation>a janela respondeu com um relatório inválido: %1</translation>
    </message>
    <message>
        <source>ffb needs info, play or check</source>
        <translation>ffb precisa de info, play ou check</translation>
    </message>
    <message>
        <source>ffb: &apos;%1&apos; is not info, play or check</source>
        <translation>ffb: &apos;%1&apos; não é info, play nem check</translation>
    </message>
    <message>
        <source>--strength needs a percentage</source>
        <translation>--strength precisa de uma porcentagem</translation>
    </message>
    <message>
        <source>--strength: &apos;%1&apos; is not a percentage from 1 to 100</source>
        <translation>--strength: &apos;%1&apos; não é uma porcentagem de 1 a 100</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a number of seconds above 0, at most 2</source>
        <translation>--seconds: &apos;%1&apos; não é um número de segundos acima de 0, no máximo 2</translation>
    </message>
    <message>
        <source>ffb play needs an effect</source>
        <translation>ffb play precisa de um efeito</translation>
    </message>
    <message>
        <source>ffb play: &apos;%1&apos; is not one of constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</source>
        <translation>ffb play: &apos;%1&apos; não é um de constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</translation>
    </message>
    <message>
        <source>the check did not end within %1 s</source>
        <translation>a verificação não terminou em %1 s</translation>
    </message>
    <message>
        <source>stopped by a signal; every effect was erased</source>
        <translation>interrompido por um sinal; todos os efeitos foram apagados</translation>
    </message>
    <message>
        <source>Hardware settings</source>
        <translation>Configurações de hardware</translation>
    </message>
    <message>
        <source>%1 (slot %2) written and saved.</source>
        <translation>%1 (slot %2) gravado e salvo.</translation>
    </message>
    <message>
        <source>%1 (slot %2) written; not saved (add --save to keep it).</source>
        <translation>%1 (slot %2) gravado; não salvo (acrescente --save para mantê-lo).</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 gravado em %2.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3) and saved.</source>
        <translation>%1 gravado no perfil %2 (slot %3) e salvo.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3); not saved (add --save to keep it).</source>
        <translation>%1 gravado no perfil %2 (slot %3); não salvo (acrescente --save para mantê-lo).</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 foi informado mais de uma vez</translation>
    </message>
    <message>
        <source>--exe needs an executable name</source>
        <translation>--exe precisa de um nome de executável</translation>
    </message>
    <message>
        <source>--steam-app needs a Steam app ID</source>
        <translation>--steam-app precisa de um ID de aplicativo Steam</translation>
    </message>
    <message>
        <source>games add needs a game&apos;s name</source>
        <translation>games add precisa do nome de um jogo</translation>
    </message>
    <message>
        <source>--exe and --steam-app exclude each other</source>
        <translation>--exe e --steam-app se excluem</translation>
    </message>
    <message>
        <source>games add needs --exe NAME or --steam-app ID</source>
        <translation>games add precisa de --exe NAME ou --steam-app ID</translation>
    </message>
    <message>
        <source>games add needs --profile N</source>
        <translation>games add precisa de --profile N</translation>
    </message>
    <message>
        <source>--steam-app: &apos;%1&apos; is not a Steam app ID (1 to 4294967295)</source>
        <translation>--steam-app: &apos;%1&apos; não é um ID de aplicativo Steam (1 a 4294967295)</translation>
    </message>
    <message>
        <source>cannot add &apos;%1&apos;: %2</source>
        <translation>não é possível adicionar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>games needs &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; or &apos;enable&apos;</source>
        <translation>games precisa de &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; ou &apos;enable&apos;</translation>
    </message>
    <message>
        <source>games remove needs a game&apos;s name</source>
        <translation>games remove precisa do nome de um jogo</translation>
    </message>
    <message>
        <source>games default needs a profile number, 1 to 5, or &apos;none&apos;</source>
        <translation>games default precisa de um número de perfil, de 1 a 5, ou &apos;none&apos;</translation>
    </message>
    <message>
        <source>games default: &apos;%1&apos; is not a profile number (1 to 5) or &apos;none&apos;</source>
        <translation>games default: &apos;%1&apos; não é um número de perfil (1 a 5) nem &apos;none&apos;</translation>
    </message>
    <message>
        <source>games enable needs &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable precisa de &apos;on&apos; ou &apos;off&apos;</translation>
    </message>
    <message>
        <source>games enable: &apos;%1&apos; is not &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable: &apos;%1&apos; não é &apos;on&apos; nem &apos;off&apos;</translation>
    </message>
    <message>
        <source>games: unknown action &apos;%1&apos; (list, add, remove, default or enable)</source>
        <translation>games: ação desconhecida &apos;%1&apos; (list, add, remove, default ou enable)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>Switching: %1</source>
        <translation>Troca de perfil por jogo: %1</translation>
    </message>
    <message>
        <source>Default profile: %1</source>
        <translation>Perfil padrão: %1</translation>
    </message>
    <message>
        <source>No game rules.</source>
        <translation>Nenhuma regra de jogo.</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>JOGO</translation>
    </message>
    <message>
        <source>RECOGNISED BY</source>
        <translation>RECONHECIDO POR</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PERFIL</translation>
    </message>
    <message>
        <source>a rule named &apos;%1&apos; exists already</source>
        <translation>já existe uma regra chamada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;: %2, Profile %3</source>
        <translation>&quot;%1&quot; adicionado: %2, perfil %3</translation>
    </message>
    <message>
        <source>no rule named &apos;%1&apos;</source>
        <translation>nenhuma regra chamada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;</source>
        <translation>&quot;%1&quot; removido</translation>
    </message>
    <message>
        <source>the read of Profile %1</source>
        <translation>a leitura do perfil %1</translation>
    </message>
    <message>
        <source>the read of the hardware settings</source>
        <translation>a leitura das configurações de hardware</translation>
    </message>
    <message>
        <source>the firmware request</source>
        <translation>o pedido de firmware</translation>
    </message>
    <message>
        <source>the status</source>
        <translation>o status</translation>
    </message>
    <message>
        <source>the window did not answer %1 within %2 ms</source>
        <translation>a janela não deu resposta para %1 em %2 ms</translation>
    </message>
    <message>
        <source>the window did not carry out %1: %2 (%3)</source>
        <translation>a janela não realizou %1: %2 (%3)</translation>
    </message>
    <message>
        <source>no wheel base found (the window on the session bus has none)</source>
        <translation>nenhuma base encontrada (a janela no barramento de sessão não tem nenhuma)</translation>
    </message>
    <message>
        <source>the wheel base %1 (%2) cannot be opened for reading and writing; install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d and plug it in again</source>
        <translation>a base %1 (%2) não pode ser aberta para leitura e gravação; instale a regra udev 70-karvo-wheel.rules em /etc/udev/rules.d e conecte-a de novo</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>a base está em uso por %1</translation>
    </message>
    <message>
        <source>the window&apos;s active profile (%1) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>o perfil ativo da janela (%1) não é um dos perfis de 1 a 5; indique um com --profile N</translation>
    </message>
    <message>
        <source>the wheel base did not answer the firmware request within %1 ms (asked the window)</source>
        <translation>a base não respondeu ao pedido de firmware em %1 ms (perguntado à janela)</translation>
    </message>
    <message>
        <source>the load of %1</source>
        <translation>o carregamento do %1</translation>
    </message>
    <message>
        <source>the save of %1</source>
        <translation>o salvamento do %1</translation>
    </message>
    <message>
        <source>the calibration</source>
        <translation>a calibração</translation>
    </message>
    <message>
        <source>the centring</source>
        <translation>a centralização</translation>
    </message>
    <message>
        <source>the window answered %1 with no JSON object</source>
        <translation>a janela respondeu para %1 sem objeto JSON</translation>
    </message>
    <message>
        <source>the window answered %1 with a record that is not valid: %2</source>
        <translation>a janela respondeu para %1 com um registro inválido: %2</translation>
    </message>
    <message>
        <source>the read of %1</source>
        <translation>a leitura do %1</translation>
    </message>
    <message>
        <source>the write of %1</source>
        <translation>a gravação do %1</translation>
    </message>
    <message>
        <source>the write of the hardware settings</source>
        <translation>a gravação das configurações de hardware</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>o backup</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; nenhum arquivo de backup foi gravado.</translation>
    </message>
    <message>
        <source>the restore</source>
        <translation>a restauração</translation>
    </message>
    <message>
        <source>the force-feedback node</source>
        <translation>o nó de force feedback</translation>
    </message>
    <message>
        <source>the play of %1</source>
        <translation>a reprodução de %1</translation>
    </message>
    <message>
        <source>the force-feedback check</source>
        <translation>a verificação de force feedback</translation>
    </message>
    <message>
        <source>no wheel base found (no HID device with vendor ID 0x%1)</source>
        <translation>nenhuma base encontrada (nenhum dispositivo HID com ID de fabricante 0x%1)</translation>
    </message>
    <message>
        <source>Replace the five profiles and the hardware settings of the wheel base with %1? [y/N] </source>
        <translation>Substituir os cinco perfis e as configurações de hardware da base por %1? [y/N] </translation>
    </message>
    <message>
        <source>cannot apply the profile: %1</source>
        <translation>não é possível aplicar o perfil: %1</translation>
    </message>
    <message>
        <source>the wheel base holds %1</source>
        <translation>a base guarda %1</translation>
    </message>
    <message>
        <source>the wheel base did not answer %1 within %2 ms</source>
        <translation>a base não deu resposta para %1 em %2 ms</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Backup dos cinco perfis e das configurações de hardware concluído em %1.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Os cinco perfis e as configurações de hardware foram restaurados.</translation>
    </message>
</context>
<context>
    <name>karvo::DebugPage</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Current Pos</source>
        <translation>Pos. atual</translation>
    </message>
    <message>
        <source>Max Pos</source>
        <translation>Pos. máx.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Z+</source>
        <translation>Z+</translation>
    </message>
    <message>
        <source>Z-</source>
        <translation>Z-</translation>
    </message>
    <message>
        <source>PPR</source>
        <translation>PPR</translation>
    </message>
    <message>
        <source>CPR</source>
        <translation>CPR</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Volante</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <source>RY</source>
        <translation>RY</translation>
    </message>
    <message>
        <source>RZ</source>
        <translation>RZ</translation>
    </message>
    <message>
        <source>Calculated Parameters</source>
        <translation>Valores calculados</translation>
    </message>
    <message>
        <source>Total Force</source>
        <translation>Força total</translation>
    </message>
    <message>
        <source>Total Force Gain</source>
        <translation>Ganho da força total</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Força de batente</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Força do usuário</translation>
    </message>
    <message>
        <source>Biquad</source>
        <translation>Biquadrático</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Força constante</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Força mola</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Força de amortecimento</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Força de inércia</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Força de atrito</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Força onda quadrada</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Força onda triangular</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Força senoide</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Força serra asc.</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Força serra desc.</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Força rampa</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Registrar em arquivo</translation>
    </message>
    <message>
        <source>Log records to the debug log file</source>
        <translation>Gravar os registros no arquivo de depuração</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Arquivo de registro de depuração</translation>
    </message>
    <message>
        <source>Choose debug log file</source>
        <translation>Escolher arquivo de registro de depuração</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Registro do sistema</translation>
    </message>
</context>
<context>
    <name>karvo::DialogPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>karvo::DoctorCommand</name>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problema</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
    </message>
    <message>
        <source>To do first (%1): %2</source>
        <translation>Fazer primeiro (%1): %2</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nada impede o uso da base.</translation>
    </message>
    <message>
        <source>doctor checks the machine for the real wheel base; the simulated one needs no setup</source>
        <translation>doctor verifica o computador para a base real; a simulada não precisa de configuração</translation>
    </message>
    <message>
        <source>Nothing to install: the device access rule is not what keeps the wheel base from being used.</source>
        <translation>Nada a instalar: não é a regra de acesso ao dispositivo que impede o uso da base.</translation>
    </message>
    <message>
        <source>Device access rule installed; checking again.</source>
        <translation>Regra de acesso ao dispositivo instalada; verificando de novo.</translation>
    </message>
</context>
<context>
    <name>karvo::EffectVerdict</name>
    <message>
        <source>reached the base: peak %1 at %2 ms</source>
        <translation>chegou à base: pico %1 em %2 ms</translation>
    </message>
    <message>
        <source>the kernel took it but the base rendered nothing</source>
        <translation>o kernel aceitou, mas a base não produziu nada</translation>
    </message>
    <message>
        <source>reached the base with the wrong sign: peak %1 at %2 ms</source>
        <translation>chegou à base com o sinal errado: pico %1 em %2 ms</translation>
    </message>
    <message>
        <source>reached the base late: first at %1 ms, peak %2</source>
        <translation>chegou à base atrasado: primeiro em %1 ms, pico %2</translation>
    </message>
    <message>
        <source>the driver does not offer this effect</source>
        <translation>o driver não oferece este efeito</translation>
    </message>
    <message>
        <source>the device node cannot be opened (access)</source>
        <translation>não é possível abrir o nó do dispositivo (acesso)</translation>
    </message>
    <message>
        <source>the active profile&apos;s gain for this effect is 0 %</source>
        <translation>o ganho do perfil ativo para este efeito é 0 %</translation>
    </message>
    <message>
        <source>the wheel did not turn</source>
        <translation>o volante não girou</translation>
    </message>
    <message>
        <source>busy: the base is rendering other forces (a game?)</source>
        <translation>ocupada: a base está produzindo outras forças (um jogo?)</translation>
    </message>
    <message>
        <source>the kernel refused it: %1</source>
        <translation>o kernel recusou: %1</translation>
    </message>
    <message>
        <source>stopped before it was judged</source>
        <translation>parado antes de ser avaliado</translation>
    </message>
</context>
<context>
    <name>karvo::EnvelopePlot</name>
    <message>
        <source>%1 off</source>
        <translation>%1 oculto</translation>
    </message>
    <message>
        <source>%1 over the last %2 s: %3</source>
        <translation>%1 nos últimos %2 s: %3</translation>
    </message>
</context>
<context>
    <name>karvo::FfbPlot</name>
    <message>
        <source>Force plot</source>
        <translation>Gráfico de força</translation>
    </message>
    <message>
        <source>The force the wheel base rendered beside the force sent</source>
        <translation>A força que a base aplicou ao lado da força enviada</translation>
    </message>
    <message>
        <source>play</source>
        <comment>the moment an effect starts, under the plot&apos;s time axis</comment>
        <translation>início</translation>
    </message>
</context>
<context>
    <name>karvo::FfbReport</name>
    <message>
        <source>Nothing was checked.</source>
        <translation>Nada foi verificado.</translation>
    </message>
    <message>
        <source>The wheel base&apos;s joystick offers no force feedback: %1.</source>
        <translation>O joystick da base não oferece force feedback: %1.</translation>
    </message>
    <message>
        <source>Every offered effect reached the base (%1 of %1).</source>
        <translation>Cada efeito oferecido chegou à base (%1 de %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n offered effects reached the base; %2: %3.</source>
        <translation>
            <numerusform>%1 de %n efeito oferecido chegou à base; %2: %3.</numerusform>
            <numerusform>%1 de %n efeitos oferecidos chegaram à base; %2: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::FfbTestDialog</name>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Mola</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Amortecimento</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inércia</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Atrito</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrada</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Senoide</translation>
    </message>
    <message>
        <source>Saw Up</source>
        <translation>Serra ascendente</translation>
    </message>
    <message>
        <source>Saw Down</source>
        <translation>Serra descendente</translation>
    </message>
    <message>
        <source>Test Force Feedback</source>
        <translation>Testar force feedback</translation>
    </message>
    <message>
        <source>The wheel will move. Keep your hands clear of the wheel, or hold it firmly, before an effect plays. Stop or Escape ends every effect at once.</source>
        <translation>O volante vai se mover. Afaste as mãos do volante ou segure-o com firmeza antes de um efeito tocar. Parar ou Esc encerra todos os efeitos na hora.</translation>
    </message>
    <message>
        <source>My &amp;hands are clear of the wheel, or on it</source>
        <translation>Minhas &amp;mãos estão longe do volante, ou nele</translation>
    </message>
    <message>
        <source>Hands clear of the wheel or on it</source>
        <translation>Mãos longe do volante ou nele</translation>
    </message>
    <message>
        <source>Strength cap</source>
        <translation>Limite de força</translation>
    </message>
    <message>
        <source>&amp;Strength cap:</source>
        <translation>&amp;Limite de força:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Tocar %1</translation>
    </message>
    <message>
        <source>%1 verdict</source>
        <translation>Resultado de %1</translation>
    </message>
    <message>
        <source>Overall verdict</source>
        <translation>Resultado geral</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Verificar &amp;todos</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>Stop every effect</source>
        <translation>Parar todos os efeitos</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>Salvar &amp;relatório…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 (%2), driver %3, kernel %4</source>
        <translation>%1 (%2), driver %3, kernel %4</translation>
    </message>
    <message>
        <source>playing…</source>
        <translation>tocando…</translation>
    </message>
    <message>
        <source>Playing: %1 (blue: rendered, orange: sent)</source>
        <translation>Tocando: %1 (azul: aplicada, laranja: enviada)</translation>
    </message>
    <message>
        <source>Blue: rendered, orange: sent</source>
        <translation>Azul: aplicada, laranja: enviada</translation>
    </message>
    <message>
        <source>Save Force Feedback Report</source>
        <translation>Salvar relatório de force feedback</translation>
    </message>
    <message>
        <source>Reports (*.json);;All files (*)</source>
        <translation>Relatórios (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Não foi possível salvar o relatório em %1: %2</translation>
    </message>
</context>
<context>
    <name>karvo::FieldRanges</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (%3)</source>
        <translation>%1: %2 está fora do intervalo (%3)</translation>
    </message>
</context>
<context>
    <name>karvo::FileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
</context>
<context>
    <name>karvo::GameRuleDialog</name>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Executable name</source>
        <translation>Nome do executável</translation>
    </message>
    <message>
        <source>rally.exe</source>
        <translation>rally.exe</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID do app na Steam</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Perfil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Perfil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Perfil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Perfil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Perfil 5</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>The Steam app ID must be a number from 1 to 4294967295.</source>
        <translation>O ID do app na Steam deve ser um número de 1 a 4294967295.</translation>
    </message>
    <message>
        <source>Give the game&apos;s executable name.</source>
        <translation>Informe o nome do executável do jogo.</translation>
    </message>
    <message>
        <source>Another rule is named &quot;%1&quot;.</source>
        <translation>Outra regra já se chama &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>karvo::GameRules</name>
    <message>
        <source>Steam app %1</source>
        <translation>aplicativo Steam %1</translation>
    </message>
    <message>
        <source>executable %1</source>
        <translation>executável %1</translation>
    </message>
    <message>
        <source>the rule &quot;%1&quot; already recognises %2</source>
        <translation>a regra &quot;%1&quot; já reconhece %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <source>the name starts or ends with a space</source>
        <translation>o nome começa ou termina com um espaço</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>o nome contém um caractere de controle</translation>
    </message>
    <message>
        <source>give either an executable name or a Steam app ID</source>
        <translation>informe um nome de executável ou um ID de aplicativo Steam</translation>
    </message>
    <message>
        <source>the executable must be a file name, not a path</source>
        <translation>o executável deve ser um nome de arquivo, não um caminho</translation>
    </message>
    <message>
        <source>the executable name is empty</source>
        <translation>o nome do executável está vazio</translation>
    </message>
    <message>
        <source>the executable name contains a control character</source>
        <translation>o nome do executável contém um caractere de controle</translation>
    </message>
    <message>
        <source>the profile must be 1 to 5</source>
        <translation>o perfil deve ser de 1 a 5</translation>
    </message>
    <message numerus="yes">
        <source>the name is longer than %n characters</source>
        <translation>
            <numerusform>o nome tem mais de %n caractere</numerusform>
            <numerusform>o nome tem mais de %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::GamesController</name>
    <message>
        <source>The rule &quot;%1&quot; was not stored: %2.</source>
        <translation>A regra &quot;%1&quot; não foi salva: %2.</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Adicionar jogo</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Editar jogo</translation>
    </message>
</context>
<context>
    <name>karvo::GamesPage</name>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Trocar de perfil quando um jogo começa e termina</translation>
    </message>
    <message>
        <source>&amp;Profile when no game runs</source>
        <translation>&amp;Perfil sem jogo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Perfil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Perfil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Perfil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Perfil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Perfil 5</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Perfil sem jogo</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regras</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Regras dos jogos</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Recognised by</source>
        <translation>Reconhecido por</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>No game has a profile yet. Start a game and press &quot;Add Running Game…&quot; to pick it from what runs, or press &quot;Add Game…&quot; to name it by its Steam app ID or its executable.</source>
        <translation>Nenhum jogo tem perfil ainda. Inicie um jogo e escolha-o em &quot;Jogo em execução…&quot;, ou informe-o em &quot;Adicionar jogo…&quot; pelo ID do app na Steam ou pelo executável.</translation>
    </message>
    <message>
        <source>Add Game…</source>
        <translation>Adicionar jogo…</translation>
    </message>
    <message>
        <source>Add game rule</source>
        <translation>Adicionar regra de jogo</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Edit game rule</source>
        <translation>Editar regra de jogo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove game rule</source>
        <translation>Remover regra de jogo</translation>
    </message>
    <message>
        <source>Add Running Game…</source>
        <translation>Jogo em execução…</translation>
    </message>
    <message>
        <source>Add running game</source>
        <translation>Adicionar jogo em execução</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <source>Rules are kept in %1</source>
        <translation>As regras ficam em %1</translation>
    </message>
    <message>
        <source>The rules file cannot be used, so the rules shown stay in effect and cannot be changed here until it is fixed or removed: %1</source>
        <translation>O arquivo de regras não pode ser usado: as regras mostradas continuam valendo e não podem ser alteradas aqui até que ele seja corrigido ou removido: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
</context>
<context>
    <name>karvo::GraphsPage</name>
    <message>
        <source>Effect Forces</source>
        <translation>Forças dos efeitos</translation>
    </message>
    <message>
        <source>Effect forces plot</source>
        <translation>Gráfico das forças dos efeitos</translation>
    </message>
    <message>
        <source>Calculated Parameters</source>
        <translation>Valores calculados</translation>
    </message>
    <message>
        <source>Calculated parameters plot</source>
        <translation>Gráfico dos valores calculados</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Volante</translation>
    </message>
    <message>
        <source>Wheel position plot</source>
        <translation>Gráfico da posição do volante</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Clipping</translation>
    </message>
    <message>
        <source>Share of the last 10 s at or above the threshold</source>
        <translation>Parcela dos últimos 10 s no limite ou acima</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episódios</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Imagem salva em %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Graphs exported to %1</source>
        <translation>Gráficos exportados para %1</translation>
    </message>
</context>
<context>
    <name>karvo::GuideController</name>
    <message>
        <source>This copy runs on the simulated wheel base; the check is about a real one on this computer.</source>
        <translation>Esta cópia usa a base simulada; a verificação é sobre uma base real neste computador.</translation>
    </message>
    <message>
        <source>The simulated wheel base could not be started: %1</source>
        <translation>Não foi possível iniciar a base simulada: %1</translation>
    </message>
    <message>
        <source>Starting a copy with the simulated wheel base</source>
        <translation>Iniciando uma cópia com a base simulada</translation>
    </message>
</context>
<context>
    <name>karvo::HardwarePage</name>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Aplicar configurações de hardware</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Salvar configurações de hardware</translation>
    </message>
    <message>
        <source>Stores the hardware settings on the wheel base</source>
        <translation>Salva as configurações de hardware na base</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Enviar as configurações desta página para a base</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>PWM mode</source>
        <translation>Modo PWM</translation>
    </message>
    <message>
        <source>PWM frequency</source>
        <translation>Frequência PWM</translation>
    </message>
    <message>
        <source>M&amp;ode</source>
        <translation>M&amp;odo</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>Fre&amp;quência</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Encoder pulses per revolution</source>
        <translation>Pulsos do encoder por volta</translation>
    </message>
    <message>
        <source>&amp;PPR</source>
        <translation>&amp;PPR</translation>
    </message>
    <message>
        <source>Absolute Encoder</source>
        <translation>Encoder absoluto</translation>
    </message>
    <message>
        <source>Use Z Index</source>
        <translation>Usar índice Z</translation>
    </message>
    <message>
        <source>Reverse Encoder</source>
        <translation>Inverter encoder</translation>
    </message>
    <message>
        <source>PID Controller</source>
        <translation>Controlador PID</translation>
    </message>
    <message>
        <source>PID mode</source>
        <translation>Modo do PID</translation>
    </message>
    <message>
        <source>PID direction</source>
        <translation>Direção do PID</translation>
    </message>
    <message>
        <source>PID Kp</source>
        <translation>PID Kp</translation>
    </message>
    <message>
        <source>PID Ki</source>
        <translation>PID Ki</translation>
    </message>
    <message>
        <source>PID Kd</source>
        <translation>PID Kd</translation>
    </message>
    <message>
        <source>PID sample time in milliseconds</source>
        <translation>Tempo de amostragem do PID em milissegundos</translation>
    </message>
    <message>
        <source>Mod&amp;e</source>
        <translation>Moda&amp;lidade</translation>
    </message>
    <message>
        <source>Di&amp;rection</source>
        <translation>Di&amp;reção</translation>
    </message>
    <message>
        <source>Sample &amp;Time (ms)</source>
        <translation>&amp;Tempo de amostr. (ms)</translation>
    </message>
    <message>
        <source>Kp</source>
        <translation>Kp</translation>
    </message>
    <message>
        <source>Ki</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Kd</source>
        <translation>Kd</translation>
    </message>
    <message>
        <source>&amp;Joystick</source>
        <translation>Jo&amp;ystick</translation>
    </message>
    <message>
        <source>xAxis Min.</source>
        <translation>Eixo x mín.</translation>
    </message>
    <message>
        <source>X axis minimum</source>
        <translation>Eixo X mínimo</translation>
    </message>
    <message>
        <source>xAxis Max.</source>
        <translation>Eixo x máx.</translation>
    </message>
    <message>
        <source>X axis maximum</source>
        <translation>Eixo X máximo</translation>
    </message>
    <message>
        <source>yAxis Min.</source>
        <translation>Eixo y mín.</translation>
    </message>
    <message>
        <source>Y axis minimum</source>
        <translation>Eixo Y mínimo</translation>
    </message>
    <message>
        <source>yAxis Max.</source>
        <translation>Eixo y máx.</translation>
    </message>
    <message>
        <source>Y axis maximum</source>
        <translation>Eixo Y máximo</translation>
    </message>
    <message>
        <source>zAxis Min.</source>
        <translation>Eixo z mín.</translation>
    </message>
    <message>
        <source>Z axis minimum</source>
        <translation>Eixo Z mínimo</translation>
    </message>
    <message>
        <source>zAxis Max.</source>
        <translation>Eixo z máx.</translation>
    </message>
    <message>
        <source>Z axis maximum</source>
        <translation>Eixo Z máximo</translation>
    </message>
    <message>
        <source>rxAxis Min.</source>
        <translation>Eixo rx mín.</translation>
    </message>
    <message>
        <source>X rotation axis minimum</source>
        <translation>Eixo de rotação X mínimo</translation>
    </message>
    <message>
        <source>rxAxis Max.</source>
        <translation>Eixo rx máx.</translation>
    </message>
    <message>
        <source>X rotation axis maximum</source>
        <translation>Eixo de rotação X máximo</translation>
    </message>
    <message>
        <source>ryAxis Min.</source>
        <translation>Eixo ry mín.</translation>
    </message>
    <message>
        <source>Y rotation axis minimum</source>
        <translation>Eixo de rotação Y mínimo</translation>
    </message>
    <message>
        <source>ryAxis Max.</source>
        <translation>Eixo ry máx.</translation>
    </message>
    <message>
        <source>Y rotation axis maximum</source>
        <translation>Eixo de rotação Y máximo</translation>
    </message>
    <message>
        <source>rzAxis Min.</source>
        <translation>Eixo rz mín.</translation>
    </message>
    <message>
        <source>Z rotation axis minimum</source>
        <translation>Eixo de rotação Z mínimo</translation>
    </message>
    <message>
        <source>rzAxis Max.</source>
        <translation>Eixo rz máx.</translation>
    </message>
    <message>
        <source>Z rotation axis maximum</source>
        <translation>Eixo de rotação Z máximo</translation>
    </message>
    <message>
        <source>motor.%1: no entry is selected (%2)</source>
        <translation>motor.%1: nenhuma entrada selecionada (%2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>PWM +/- (H-Bridge)</source>
        <translation>PWM +/- (ponte H)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direta</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversa</translation>
    </message>
</context>
<context>
    <name>karvo::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source># Help

The user guide is missing from this build.</source>
        <translation># Ajuda

O guia do usuário não está nesta compilação.</translation>
    </message>
</context>
<context>
    <name>karvo::JsonReader</name>
    <message>
        <source>missing field</source>
        <translation>campo ausente</translation>
    </message>
    <message>
        <source>unknown field</source>
        <translation>campo desconhecido</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 está fora do intervalo (%2 a %3)</translation>
    </message>
</context>
<context>
    <name>karvo::KarvoWheelCli</name>
    <message>
        <source>Usage: karvo-wheel [OPTIONS] %1</source>
        <translation>Uso: karvo-wheel [OPÇÕES] %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a time-out in milliseconds (1 to %2)</source>
        <translation>--timeout: &apos;%1&apos; não é um tempo limite em milissegundos (1 a %2)</translation>
    </message>
    <message>
        <source>--lang: unknown language &apos;%1&apos; (use %2)</source>
        <translation>--lang: idioma desconhecido &apos;%1&apos; (use %2)</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace precisa de --simulate</translation>
    </message>
    <message>
        <source>Configures the Karvo wheel base from the command line.</source>
        <translation>Configura a base Karvo pela linha de comando.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:
  --simulate          use the simulated wheel base (through a window started with --simulate)
  --direct            send to the wheel base directly, never through the window
  --trace FILE        with --simulate: append every report on the wire to FILE (the
                      companion&apos;s own wire: implies --direct)
  --json              machine-readable output on stdout
  --timeout MS        the longest wait for an answer (default 2000)
  --verbose           every status and log line on stderr
  --lang CODE         the language of the texts: %1
  -h, --help          this text; with a command, the command&apos;s help
  --version           the program&apos;s version</source>
        <translation>Opções:
  --simulate          usar a base simulada (por uma janela iniciada com --simulate)
  --direct            enviar direto para a base, nunca pela janela
  --trace FILE        com --simulate: acrescentar cada relatório do protocolo a FILE (a
                      conexão própria do programa auxiliar: implica --direct)
  --json              saída legível por máquina no stdout
  --timeout MS        a maior espera por uma resposta (padrão 2000)
  --verbose           cada linha de status e de registro no stderr
  --lang CODE         o idioma dos textos: %1
  -h, --help          este texto; com um comando, a ajuda do comando
  --version           a versão do programa</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 the device did not answer in time, refused, a write failed,
or a confirmation was declined; 2 usage error or invalid input file;
3 no wheel base found; 4 found but not accessible; 5 another program holds the wheel base.
See karvo-wheel(1).</source>
        <translation>Códigos de saída: 0 concluído; 1 o dispositivo não respondeu a tempo, recusou, uma gravação falhou
ou uma confirmação foi negada; 2 erro de uso ou arquivo de entrada inválido;
3 nenhuma base encontrada; 4 encontrada mas sem acesso; 5 outro programa está com a base.
Veja karvo-wheel(1).</translation>
    </message>
    <message>
        <source>no command given; see karvo-wheel --help</source>
        <translation>nenhum comando informado; veja karvo-wheel --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see karvo-wheel --help</source>
        <translation>comando desconhecido &apos;%1&apos;; veja karvo-wheel --help</translation>
    </message>
</context>
<context>
    <name>karvo::LogText</name>
    <message>
        <source>play %1</source>
        <translation>reproduzir %1</translation>
    </message>
    <message>
        <source>check of every effect type</source>
        <translation>verificação de todos os tipos de efeito</translation>
    </message>
    <message>
        <source>Force feedback: %1 at %2 % asked over the bus by %3</source>
        <translation>Force feedback: %1 a %2 % solicitado pelo barramento por %3</translation>
    </message>
    <message>
        <source>Force feedback (asked over the bus): %1</source>
        <translation>Force feedback (solicitado pelo barramento): %1</translation>
    </message>
    <message>
        <source>Not on the session bus (%1): the command line opens the wheel base itself.</source>
        <translation>Fora do barramento da sessão (%1): a linha de comando abre a base por conta própria.</translation>
    </message>
    <message>
        <source>Exported the Base page to %1</source>
        <translation>Página &quot;Base&quot; exportada para %1</translation>
    </message>
    <message>
        <source>Imported profile &quot;%1&quot; into the Base page; Apply or Save sends it to the wheel base</source>
        <translation>Perfil &quot;%1&quot; importado na página &quot;Base&quot;; &quot;Aplicar&quot; ou &quot;Salvar&quot; o envia para a base</translation>
    </message>
    <message>
        <source>Device access rule installed.</source>
        <translation>Regra de acesso ao dispositivo instalada.</translation>
    </message>
    <message>
        <source>Profile %1 loaded; unapplied changes dropped: %2.</source>
        <translation>Perfil %1 carregado; alterações não aplicadas descartadas: %2.</translation>
    </message>
    <message>
        <source>The restored profile replaced unapplied changes: %1.</source>
        <translation>O perfil restaurado substituiu alterações não aplicadas: %1.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened for reading and writing. Install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d (see the README), then plug the wheel base in again.</source>
        <translation>A base não pode ser aberta para leitura e escrita. Instale a regra udev 70-karvo-wheel.rules em /etc/udev/rules.d (veja o README) e conecte a base novamente.</translation>
    </message>
    <message>
        <source>Device found and connected.</source>
        <translation>Dispositivo encontrado e conectado.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>a base está em uso por %1</translation>
    </message>
    <message>
        <source>Power events are not followed: no system bus</source>
        <translation>Os eventos de energia não são acompanhados: sem barramento do sistema</translation>
    </message>
    <message>
        <source>Windows is asking for hibernate Mode</source>
        <translation>O Windows está pedindo o modo de hibernação</translation>
    </message>
    <message>
        <source>Windows is asking for standby Mode</source>
        <translation>O Windows está pedindo o modo de espera</translation>
    </message>
    <message>
        <source>Windows is denied to go to hibernate mode</source>
        <translation>O modo de hibernação foi negado ao Windows</translation>
    </message>
    <message>
        <source> Windows is denied to go to standby mode</source>
        <translation> O modo de espera foi negado ao Windows</translation>
    </message>
    <message>
        <source>Windows is going to hibernate</source>
        <translation>O Windows vai hibernar</translation>
    </message>
    <message>
        <source>Windows is going to standby</source>
        <translation>O Windows vai entrar em espera</translation>
    </message>
    <message>
        <source>Windows has resumed from critical hibernate mode</source>
        <translation>O Windows retomou da hibernação crítica</translation>
    </message>
    <message>
        <source>Windows has resumed from hibernate mode</source>
        <translation>O Windows retomou da hibernação</translation>
    </message>
    <message>
        <source>Windows has resumed from standby mode</source>
        <translation>O Windows retomou do modo de espera</translation>
    </message>
    <message>
        <source>Windows has resumed to handle an automatic event</source>
        <translation>O Windows retomou para tratar um evento automático</translation>
    </message>
    <message>
        <source>### !!! This event is not handled! !!! ### ID: %1</source>
        <translation>### !!! Este evento não é tratado! !!! ### ID: %1</translation>
    </message>
    <message>
        <source> Received WMPOWERBROADCAST Id: %1</source>
        <translation> WMPOWERBROADCAST recebido, ID: %1</translation>
    </message>
    <message>
        <source>Disconnecting from device.</source>
        <translation>Desconectando do dispositivo.</translation>
    </message>
    <message>
        <source>Re-connecting with device.</source>
        <translation>Reconectando ao dispositivo.</translation>
    </message>
    <message>
        <source> Windows is requesting shutdown mode</source>
        <translation> O Windows está solicitando o desligamento</translation>
    </message>
    <message>
        <source> Windows shutdown mode executed</source>
        <translation> Desligamento do Windows executado</translation>
    </message>
    <message>
        <source>%1 is not accessible</source>
        <translation>%1 não está acessível</translation>
    </message>
    <message>
        <source>Device not accessible</source>
        <translation>Dispositivo não acessível</translation>
    </message>
    <message>
        <source>[%1]Failed to send data to device</source>
        <translation>[%1]Falha ao enviar dados ao dispositivo</translation>
    </message>
    <message>
        <source>Failed to send data to device</source>
        <translation>Falha ao enviar dados ao dispositivo</translation>
    </message>
    <message>
        <source>Device not ready</source>
        <translation>Dispositivo não está pronto</translation>
    </message>
    <message>
        <source>FW Version: %1</source>
        <translation>Versão do FW: %1</translation>
    </message>
    <message>
        <source>Profile %1 loaded.</source>
        <translation>Perfil %1 carregado.</translation>
    </message>
    <message>
        <source>Profile %1 saved on the wheel base.</source>
        <translation>Perfil %1 salvo na base.</translation>
    </message>
    <message>
        <source>Nothing loaded: %1.</source>
        <translation>Nada foi carregado: %1.</translation>
    </message>
    <message>
        <source>Nothing saved: %1.</source>
        <translation>Nada foi salvo: %1.</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2</source>
        <translation>O perfil %1 não foi carregado: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2</source>
        <translation>O perfil %1 não foi salvo: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2.</source>
        <translation>O perfil %1 não foi carregado: %2.</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2.</source>
        <translation>O perfil %1 não foi salvo: %2.</translation>
    </message>
    <message>
        <source>the wheel base refused it (status %1)</source>
        <translation>a base recusou (status %1)</translation>
    </message>
    <message>
        <source>no wheel base is connected</source>
        <translation>nenhuma base está conectada</translation>
    </message>
    <message>
        <source>Applying profile configuration</source>
        <translation>Aplicando a configuração do perfil</translation>
    </message>
    <message>
        <source>%1 was not carried out: %2</source>
        <translation>%1 não foi executado: %2</translation>
    </message>
    <message>
        <source>the wheel base cannot be opened for reading and writing</source>
        <translation>a base não pode ser aberta para leitura e escrita</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing saved</source>
        <translation>Nada foi salvo</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Nada foi carregado</translation>
    </message>
    <message>
        <source>Profile %1 applied to the wheel base.</source>
        <translation>Perfil %1 aplicado à base.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Nothing applied</source>
        <translation>Nada foi aplicado</translation>
    </message>
    <message>
        <source>Hardware settings read from the wheel base.</source>
        <translation>Configurações de hardware lidas da base.</translation>
    </message>
    <message>
        <source>Read hardware settings</source>
        <translation>Ler as configurações de hardware</translation>
    </message>
    <message>
        <source>Nothing read</source>
        <translation>Nada foi lido</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Aplicar as configurações de hardware</translation>
    </message>
    <message>
        <source>Hardware settings applied to the wheel base.</source>
        <translation>Configurações de hardware aplicadas à base.</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Salvar as configurações de hardware</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Nothing calibrated</source>
        <translation>Nada foi calibrado</translation>
    </message>
    <message>
        <source>Calibration started on the wheel base.</source>
        <translation>Calibração iniciada na base.</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Nothing centred</source>
        <translation>Nada foi centralizado</translation>
    </message>
    <message>
        <source>Centring started on the wheel base.</source>
        <translation>Centralização iniciada na base.</translation>
    </message>
    <message>
        <source>Read firmware version</source>
        <translation>Ler a versão do firmware</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Restaurar o dispositivo</translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Backup do dispositivo</translation>
    </message>
    <message>
        <source>Nothing restored</source>
        <translation>Nada foi restaurado</translation>
    </message>
    <message>
        <source>Nothing backed up</source>
        <translation>Nenhum backup foi feito</translation>
    </message>
    <message>
        <source>%1 stopped: %2; %3.</source>
        <translation>%1 interrompido: %2; %3.</translation>
    </message>
    <message>
        <source>Bus request: %1 from %2</source>
        <translation>Solicitação pelo barramento: %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>Bus caller %1 has left: %n waiting requests dropped</source>
        <translation>
            <numerusform>O chamador do barramento %1 saiu: %n solicitação em espera descartada</numerusform>
            <numerusform>O chamador do barramento %1 saiu: %n solicitações em espera descartadas</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written to the wheel base</source>
        <translation>nada foi gravado na base</translation>
    </message>
    <message>
        <source>no profile slot was written</source>
        <translation>nenhum slot de perfil foi gravado</translation>
    </message>
    <message>
        <source>slot %1 written and saved, and the hardware settings</source>
        <translation>slot %1 gravado e salvo, e as configurações de hardware</translation>
    </message>
    <message>
        <source>slot %1 written and saved</source>
        <translation>slot %1 gravado e salvo</translation>
    </message>
    <message>
        <source>the wheel base answered the save of slot %1 with status %2</source>
        <translation>a base respondeu ao salvamento do slot %1 com o status %2</translation>
    </message>
    <message>
        <source>the wheel base answered the load of slot %1 with status %2</source>
        <translation>a base respondeu ao carregamento do slot %1 com o status %2</translation>
    </message>
    <message>
        <source>Reading the firmware version</source>
        <translation>Lendo a versão do firmware</translation>
    </message>
    <message>
        <source>Reading profile %1 (slot %2)</source>
        <translation>Lendo o perfil %1 (slot %2)</translation>
    </message>
    <message>
        <source>Reading the hardware settings (slot 11)</source>
        <translation>Lendo as configurações de hardware (slot 11)</translation>
    </message>
    <message>
        <source>Loading the selected profile again</source>
        <translation>Carregando novamente o perfil selecionado</translation>
    </message>
    <message>
        <source>The backup holds a value the wheel base may not take: %1; nothing was sent.</source>
        <translation>O backup contém um valor que a base não pode aceitar: %1; nada foi enviado.</translation>
    </message>
    <message>
        <source>Writing profile %1 (slot %2)</source>
        <translation>Gravando o perfil %1 (slot %2)</translation>
    </message>
    <message>
        <source>Writing the hardware settings (slot 11)</source>
        <translation>Gravando as configurações de hardware (slot 11)</translation>
    </message>
    <message>
        <source>Reading back profile %1 (slot %2)</source>
        <translation>Relendo o perfil %1 (slot %2)</translation>
    </message>
    <message>
        <source>Reading back the hardware settings (slot 11)</source>
        <translation>Relendo as configurações de hardware (slot 11)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup cancelled</source>
        <translation>Backup cancelado</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Restauração cancelada</translation>
    </message>
    <message>
        <source>the wheel base did not answer within %1 ms</source>
        <translation>a base não respondeu em %1 ms</translation>
    </message>
    <message>
        <source>the wheel base is not connected</source>
        <translation>a base não está conectada</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; nenhum arquivo de backup foi gravado.</translation>
    </message>
    <message>
        <source>no profile slot was restored</source>
        <translation>nenhum slot de perfil foi restaurado</translation>
    </message>
    <message>
        <source>saved, not read back: slot %1</source>
        <translation>salvo, não relido: slot %1</translation>
    </message>
    <message>
        <source>all profiles and the hardware settings were saved, not read back</source>
        <translation>todos os perfis e as configurações de hardware foram salvos, não relidos</translation>
    </message>
    <message>
        <source>all five profiles were saved, the hardware settings were not</source>
        <translation>os cinco perfis foram salvos, as configurações de hardware não</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Os cinco perfis e as configurações de hardware foram restaurados.</translation>
    </message>
    <message>
        <source>The wheel base kept other values than the backup holds: %1.</source>
        <translation>A base manteve valores diferentes dos do backup: %1.</translation>
    </message>
    <message>
        <source>The wheel base holds a value a backup cannot keep: %1; no backup file was written.</source>
        <translation>A base contém um valor que um backup não pode guardar: %1; nenhum arquivo de backup foi gravado.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings.</source>
        <translation>Backup dos cinco perfis e das configurações de hardware concluído.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Backup dos cinco perfis e das configurações de hardware concluído em %1.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>the wheel base went away</source>
        <translation>a base desapareceu</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>o programa está fechando</translation>
    </message>
    <message>
        <source>Game started: %1, loading Profile %2</source>
        <translation>Jogo iniciado: %1, carregando o perfil %2</translation>
    </message>
    <message>
        <source>Game ended: %1</source>
        <translation>Jogo encerrado: %1</translation>
    </message>
    <message>
        <source>Game ended: %1, loading Profile %2</source>
        <translation>Jogo encerrado: %1, carregando o perfil %2</translation>
    </message>
    <message>
        <source>the hardware settings (slot 11)</source>
        <translation>as configurações de hardware (slot 11)</translation>
    </message>
    <message>
        <source>profile %1 (slot %2)</source>
        <translation>perfil %1 (slot %2)</translation>
    </message>
    <message>
        <source>%1 written and saved</source>
        <translation>%1 gravado e salvo</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 gravado</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Gravando %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvando %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Leitura cancelada</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>Gravação cancelada</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; nothing was written.</source>
        <translation>%1; nada foi gravado.</translation>
    </message>
    <message>
        <source>%1; the records were written, not saved.</source>
        <translation>%1; os registros foram gravados, não salvos.</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>%1 lido.</translation>
    </message>
    <message>
        <source>Wrote %1 and saved it.</source>
        <translation>%1 gravado e salvo.</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>%1 gravado.</translation>
    </message>
</context>
<context>
    <name>karvo::MainWindowUi</name>
    <message>
        <source>&amp;Base</source>
        <translation>&amp;Base</translation>
    </message>
    <message>
        <source>Hard&amp;ware</source>
        <translation>&amp;Hardware</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Depuração</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>Ga&amp;mes</source>
        <translation>Jogo&amp;s</translation>
    </message>
    <message>
        <source>The steering angle selected with &quot;+&quot; and &quot;-&quot; on the Base page; it reaches the wheel base with the next &quot;Apply&quot;</source>
        <translation>O ângulo de giro escolhido com &quot;+&quot; e &quot;-&quot; na página Base; chega à base no próximo &quot;Aplicar&quot;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Export Profile…</source>
        <translation>Exportar perfil…</translation>
    </message>
    <message>
        <source>Import Profile…</source>
        <translation>Importar perfil…</translation>
    </message>
    <message>
        <source>Back Up Device…</source>
        <translation>Fazer backup do dispositivo…</translation>
    </message>
    <message>
        <source>Restore Device…</source>
        <translation>Restaurar dispositivo…</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuração</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Iniciar com a área de trabalho</translation>
    </message>
    <message>
        <source>Install Device Access Rule…</source>
        <translation>Instalar regra de acesso ao dispositivo…</translation>
    </message>
    <message>
        <source>Test &amp;Force Feedback…</source>
        <translation>Testar &amp;force feedback…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferências</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Check &amp;Setup…</source>
        <translation>&amp;Verificar configuração…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Device Access Rule Installed…</source>
        <translation>Regra de acesso ao dispositivo instalada…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sel.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>karvo::NoBasePanel</name>
    <message>
        <source>No wheel base</source>
        <translation>Sem base</translation>
    </message>
    <message>
        <source>Check Setup…</source>
        <translation>Verificar configuração…</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Verificar configuração</translation>
    </message>
    <message>
        <source>Checks the setup in order and names the first problem with what to do</source>
        <translation>Verifica a configuração em ordem e aponta o primeiro problema com o que fazer</translation>
    </message>
    <message>
        <source>Try the Simulated Wheel Base</source>
        <translation>Experimentar a base simulada</translation>
    </message>
    <message>
        <source>Starts a second copy of the program with a simulated wheel base</source>
        <translation>Inicia uma segunda cópia do programa com uma base simulada</translation>
    </message>
    <message>
        <source>No wheel base found</source>
        <translation>Nenhuma base encontrada</translation>
    </message>
    <message>
        <source>Check that it is plugged in by USB and switched on: the program finds it by itself.</source>
        <translation>Conectada por USB e ligada? O programa a encontra sozinho.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened</source>
        <translation>Não é possível abrir a base</translation>
    </message>
    <message>
        <source>This user may not read and write it: &quot;Check Setup…&quot; says why and what to do.</source>
        <translation>Sem permissão de leitura e gravação: &quot;Verificar configuração…&quot; diz por quê e o que fazer.</translation>
    </message>
</context>
<context>
    <name>karvo::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Iniciar com a área de trabalho</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Numbers and times follow the system&apos;s regional settings</source>
        <translation>Números e horários seguem as configurações regionais do sistema</translation>
    </message>
    <message>
        <source>Also Setup → Themes</source>
        <translation>Também em Configuração → Temas</translation>
    </message>
    <message>
        <source>Also Setup → Start with the Desktop; starts hidden in the tray</source>
        <translation>Também em Configuração → Iniciar com a área de trabalho; inicia oculto na bandeja</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Registro de depuração</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Registrar em arquivo</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Arquivo de registro de depuração</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Also on the Debug page; a relative name is in the working folder</source>
        <translation>Também na página &quot;Depuração&quot;; um nome relativo fica na pasta de trabalho</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Switch profiles per game</source>
        <translation>Trocar de perfil por jogo</translation>
    </message>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Trocar de perfil quando um jogo começa e termina</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Perfil sem jogo</translation>
    </message>
    <message>
        <source>Also on the Games page, with the rules for each game</source>
        <translation>Também na página &quot;Jogos&quot;, com as regras de cada jogo</translation>
    </message>
</context>
<context>
    <name>karvo::RecordJson</name>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 está fora do intervalo (%2)</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 excede o intervalo de um float de 32 bits</translation>
    </message>
</context>
<context>
    <name>karvo::RunningGamesDialog</name>
    <message>
        <source>Add Running Game</source>
        <translation>Adicionar jogo em execução</translation>
    </message>
    <message>
        <source>Start the game, then pick it here.</source>
        <translation>Inicie o jogo e depois escolha-o aqui.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Also list the desktop&apos;s helpers, the Windows compatibility layer&apos;s services and the Steam client&apos;s helpers.</source>
        <translation>Listar também os auxiliares da área de trabalho, os serviços da camada de compatibilidade com Windows e os auxiliares do cliente Steam.</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Executável</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID do app na Steam</translation>
    </message>
    <message>
        <source>Process name</source>
        <translation>Nome do processo</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>karvo::SetupCheck</name>
    <message>
        <source>Wheel base on USB</source>
        <translation>Base no USB</translation>
    </message>
    <message>
        <source>HID interface and device node</source>
        <translation>Interface HID e nó do dispositivo</translation>
    </message>
    <message>
        <source>Access to the device node</source>
        <translation>Acesso ao nó do dispositivo</translation>
    </message>
    <message>
        <source>Free for this program</source>
        <translation>Livre para este programa</translation>
    </message>
    <message>
        <source>Force feedback for games (event node)</source>
        <translation>Force feedback para jogos (nó event)</translation>
    </message>
    <message>
        <source>Power events (logind)</source>
        <translation>Eventos de energia (logind)</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Barramento de sessão</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Bandeja do sistema</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Unplug the wheel base and plug it in again.</source>
        <translation>Desconecte a base e conecte-a de novo.</translation>
    </message>
    <message>
        <source>The problem above comes first.</source>
        <translation>O problema acima vem primeiro.</translation>
    </message>
    <message>
        <source>Not checked on this system.</source>
        <translation>Não verificado neste sistema.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>No event node of the wheel base was found (kernel %1).</source>
        <translation>Nenhum nó event da base encontrado (kernel %1).</translation>
    </message>
    <message>
        <source>Load the kernel&apos;s evdev driver and plug the wheel base in again; games need its joystick.</source>
        <translation>Carregue o driver evdev do kernel e conecte a base de novo; os jogos precisam do joystick dela.</translation>
    </message>
    <message>
        <source>none read</source>
        <translation>nenhum lido</translation>
    </message>
    <message>
        <source>driver %1, kernel %2, EV_FF bits %3</source>
        <translation>driver %1, kernel %2, bits EV_FF %3</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>não lidos</translation>
    </message>
    <message>
        <source>%1 offers no force feedback (%2).</source>
        <translation>%1 não oferece force feedback (%2).</translation>
    </message>
    <message>
        <source>The driver bound to the wheel base does not pass force feedback on; games cannot move the wheel.</source>
        <translation>O driver ligado à base não repassa o force feedback; os jogos não conseguem mover o volante.</translation>
    </message>
    <message>
        <source>Games need the joystick&apos;s access for the user at the seat (udev&apos;s uaccess): log in at the seat, or plug the wheel base in again.</source>
        <translation>Os jogos precisam do acesso ao joystick para o usuário no posto (uaccess do udev): entre no posto ou conecte a base de novo.</translation>
    </message>
    <message>
        <source>%1 offers %2 of 11 effect types; missing: %3 (%4).</source>
        <translation>%1 oferece %2 de 11 tipos de efeito; faltam: %3 (%4).</translation>
    </message>
    <message>
        <source>Games that use the missing effects feel nothing of them.</source>
        <translation>Jogos que usam os efeitos ausentes não os transmitem.</translation>
    </message>
    <message>
        <source>%1 offers all 11 effect types (%2).</source>
        <translation>%1 oferece todos os 11 tipos de efeito (%2).</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (e mais %1)</translation>
    </message>
    <message>
        <source>Not on USB, but a HID device with vendor ID 9999 has the node %1.</source>
        <translation>Não está no USB, mas um dispositivo HID com ID de fabricante 9999 tem o nó %1.</translation>
    </message>
    <message>
        <source>To try the program without one, press &quot;Try the Simulated Wheel Base&quot;.</source>
        <translation>Para experimentar o programa sem uma, clique em &quot;Experimentar a base simulada&quot;.</translation>
    </message>
    <message>
        <source>To try the program without one, give it --simulate.</source>
        <translation>Para experimentar o programa sem uma, use --simulate.</translation>
    </message>
    <message>
        <source>No USB device with vendor ID 9999 is present.</source>
        <translation>Nenhum dispositivo USB com ID de fabricante 9999 está presente.</translation>
    </message>
    <message>
        <source>Plug the wheel base into the computer (not through an unpowered hub) and switch it on; this check then lists it here as &quot;ID 9999:&quot; and four more digits. </source>
        <translation>Conecte a base ao computador (não por um hub sem alimentação) e ligue-a; esta verificação a lista aqui como &quot;ID 9999:&quot; e mais quatro dígitos. </translation>
    </message>
    <message>
        <source>The kernel&apos;s USB HID driver is not loaded (missing: %1).</source>
        <translation>O driver USB HID do kernel não está carregado (falta: %1).</translation>
    </message>
    <message>
        <source>Load the kernel modules, then plug the wheel base in again.</source>
        <translation>Carregue os módulos do kernel e conecte a base de novo.</translation>
    </message>
    <message>
        <source>The USB device has no HID interface.</source>
        <translation>O dispositivo USB não tem interface HID.</translation>
    </message>
    <message>
        <source>The wheel base did not start as a HID device: unplug it, plug it in again and switch it on; try another cable or port. If it stays so, its firmware needs a look.</source>
        <translation>A base não iniciou como dispositivo HID: desconecte-a, conecte-a de novo e ligue-a; tente outro cabo ou porta. Se continuar assim, o firmware precisa ser verificado.</translation>
    </message>
    <message>
        <source>Its HID interface is held by the driver &quot;%1&quot;, not by usbhid.</source>
        <translation>A interface HID dela está com o driver &quot;%1&quot;, não com o usbhid.</translation>
    </message>
    <message>
        <source>Another program uses the wheel base through that driver (usbfs is a program using libusb): close it, then plug the wheel base in again.</source>
        <translation>Outro programa usa a base por esse driver (usbfs é um programa que usa libusb): feche-o e conecte a base de novo.</translation>
    </message>
    <message>
        <source>The kernel&apos;s hidraw driver is not loaded, so the wheel base has no /dev/hidraw node.</source>
        <translation>O driver hidraw do kernel não está carregado, então a base não tem nó /dev/hidraw.</translation>
    </message>
    <message>
        <source>Load the module, then plug the wheel base in again.</source>
        <translation>Carregue o módulo e conecte a base de novo.</translation>
    </message>
    <message>
        <source>No driver has taken its HID interface.</source>
        <translation>Nenhum driver assumiu a interface HID dela.</translation>
    </message>
    <message>
        <source>Load the USB HID driver, then plug the wheel base in again.</source>
        <translation>Carregue o driver USB HID e conecte a base de novo.</translation>
    </message>
    <message>
        <source>Its HID interface has no /dev/hidraw node.</source>
        <translation>A interface HID dela não tem nó /dev/hidraw.</translation>
    </message>
    <message>
        <source> If the node still does not appear, the kernel log (sudo dmesg) says why.</source>
        <translation> Se o nó ainda não aparecer, o registro do kernel (sudo dmesg) diz por quê.</translation>
    </message>
    <message>
        <source>%1 can be read and written.</source>
        <translation>%1 pode ser lido e gravado.</translation>
    </message>
    <message>
        <source>Its nodes can be read and written.</source>
        <translation>Os nós dela podem ser lidos e gravados.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be opened for reading and writing: </source>
        <translation>%1 (%2) não pode ser aberto para leitura e gravação: </translation>
    </message>
    <message>
        <source>Install the device access rule: it gives the user at the seat access to the wheel base. You are asked for an administrator&apos;s password.</source>
        <translation>Instale a regra de acesso ao dispositivo: ela dá ao usuário no posto acesso à base. A senha de administrador será pedida.</translation>
    </message>
    <message>
        <source>the device access rule is not installed.</source>
        <translation>a regra de acesso ao dispositivo não está instalada.</translation>
    </message>
    <message>
        <source>%1 is not the rule of this version.</source>
        <translation>%1 não é a regra desta versão.</translation>
    </message>
    <message>
        <source>the rule was installed after the wheel base was plugged in.</source>
        <translation>a regra foi instalada depois que a base foi conectada.</translation>
    </message>
    <message>
        <source> Or apply the rules to the plugged-in device:</source>
        <translation> Ou aplique as regras ao dispositivo conectado:</translation>
    </message>
    <message>
        <source>udev has not applied the rule %1 to it.</source>
        <translation>o udev não aplicou a regra %1 a ele.</translation>
    </message>
    <message>
        <source>Reload udev&apos;s rules and apply them to the device, or restart the computer.</source>
        <translation>Recarregue as regras do udev e aplique-as ao dispositivo, ou reinicie o computador.</translation>
    </message>
    <message>
        <source>logind cannot be asked who is at the seat (%1).</source>
        <translation>não é possível perguntar ao logind quem está no posto (%1).</translation>
    </message>
    <message>
        <source>you are not in a login session at the seat.</source>
        <translation>você não está em uma sessão no posto.</translation>
    </message>
    <message>
        <source>you are logged in remotely, not at the seat.</source>
        <translation>você entrou remotamente, não no posto.</translation>
    </message>
    <message>
        <source>your session has no seat.</source>
        <translation>sua sessão não tem posto.</translation>
    </message>
    <message>
        <source>your session is not the active one at %1.</source>
        <translation>sua sessão não é a ativa em %1.</translation>
    </message>
    <message>
        <source>The rule gives access to the user of the active session at the computer&apos;s seat: use the program from the desktop there, or switch to that session.</source>
        <translation>A regra dá acesso ao usuário da sessão ativa no posto do computador: use o programa dessa área de trabalho ou mude para essa sessão.</translation>
    </message>
    <message>
        <source>it has not been set up again since the rule was installed.</source>
        <translation>ele não foi configurado de novo desde que a regra foi instalada.</translation>
    </message>
    <message>
        <source>the user at the seat has not been given access.</source>
        <translation>o usuário no posto não recebeu acesso.</translation>
    </message>
    <message>
        <source> If that does not help, log out and in again.</source>
        <translation> Se não resolver, saia e entre de novo.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>another program (pid %1)</source>
        <translation>outro programa (pid %1)</translation>
    </message>
    <message>
        <source>This program holds the wheel base.</source>
        <translation>Este programa está com a base.</translation>
    </message>
    <message>
        <source>The window holds the wheel base (%1); the companion&apos;s commands go through it.</source>
        <translation>A janela está com a base (%1); os comandos do programa auxiliar passam por ela.</translation>
    </message>
    <message>
        <source>The wheel base is in use by %1.</source>
        <translation>A base está em uso por %1.</translation>
    </message>
    <message>
        <source>Close that program; the wheel base is free as soon as it ends.</source>
        <translation>Feche esse programa; a base fica livre assim que ele terminar.</translation>
    </message>
    <message>
        <source>No other program holds the wheel base.</source>
        <translation>Nenhum outro programa está com a base.</translation>
    </message>
    <message>
        <source>logind answers: suspend, resume and the end of the session are followed.</source>
        <translation>o logind responde: suspensão, retomada e fim da sessão são acompanhados.</translation>
    </message>
    <message>
        <source>logind cannot be reached (%1): the wheel base is not let go before the computer sleeps.</source>
        <translation>o logind não pode ser contatado (%1): a base não é liberada antes de o computador suspender.</translation>
    </message>
    <message>
        <source>The program finds the wheel base again after a resume by itself. Power events need systemd-logind (or elogind) on the system bus.</source>
        <translation>O programa encontra a base de novo sozinho após a retomada. Eventos de energia precisam do systemd-logind (ou elogind) no barramento do sistema.</translation>
    </message>
    <message>
        <source>The session bus answers.</source>
        <translation>O barramento de sessão responde.</translation>
    </message>
    <message>
        <source>There is no session bus: one window per session, the tray and the companion through the window need it; the companion then uses the wheel base directly.</source>
        <translation>Não há barramento de sessão: uma janela por sessão, a bandeja e o programa auxiliar pela janela precisam dele; o programa auxiliar usa então a base diretamente.</translation>
    </message>
    <message>
        <source>Start the programs in the desktop session, or give them a bus of their own:</source>
        <translation>Inicie os programas na sessão da área de trabalho ou dê a eles um barramento próprio:</translation>
    </message>
    <message>
        <source>There is no session bus.</source>
        <translation>Não há barramento de sessão.</translation>
    </message>
    <message>
        <source>The panel has a tray: minimizing hides the window there.</source>
        <translation>O painel tem bandeja: minimizar esconde a janela nela.</translation>
    </message>
    <message>
        <source>No tray host (StatusNotifierWatcher) runs: minimizing leaves the window in the task bar.</source>
        <translation>Nenhum host de bandeja (StatusNotifierWatcher) em execução: minimizar deixa a janela na barra de tarefas.</translation>
    </message>
    <message>
        <source>Turn on the panel&apos;s tray (status notifier or app indicator support) to hide the window there.</source>
        <translation>Ative a bandeja do painel (suporte a status notifier ou app indicator) para esconder a janela nela.</translation>
    </message>
    <message>
        <source>A notification service answers.</source>
        <translation>Um serviço de notificações responde.</translation>
    </message>
    <message>
        <source>No notification service (org.freedesktop.Notifications): messages of the window hidden in the tray are not shown.</source>
        <translation>Nenhum serviço de notificações (org.freedesktop.Notifications): as mensagens da janela escondida na bandeja não aparecem.</translation>
    </message>
    <message>
        <source>Start the desktop&apos;s notification service.</source>
        <translation>Inicie o serviço de notificações da área de trabalho.</translation>
    </message>
    <message>
        <source>%1 is named in sysfs but missing under /dev/input (%2).</source>
        <translation>%1 consta no sysfs, mas falta em /dev/input (%2).</translation>
    </message>
    <message>
        <source>udev has not made the node yet, or has removed it: plug the wheel base in again.</source>
        <translation>O udev ainda não criou o nó ou o removeu: conecte a base novamente.</translation>
    </message>
    <message>
        <source>udev&apos;s tags could not be read</source>
        <translation>não foi possível ler as tags do udev</translation>
    </message>
    <message>
        <source>udev tags it uaccess for the user at the seat</source>
        <translation>o udev marca-o com uaccess para o usuário do posto</translation>
    </message>
    <message>
        <source>udev has not tagged it uaccess</source>
        <translation>o udev não o marcou com uaccess</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing by you (%2; %3; %4). </source>
        <translation>Você não pode abrir %1 para leitura e escrita (%2; %3; %4). </translation>
    </message>
    <message>
        <source>udev takes it for a joystick but gave it no uaccess tag.</source>
        <translation>O udev o trata como joystick, mas não lhe deu a tag uaccess.</translation>
    </message>
    <message>
        <source>udev does not take it for a joystick, so it gives the user at the seat no access to it.</source>
        <translation>O udev não o trata como joystick, então não dá acesso ao usuário do posto.</translation>
    </message>
    <message>
        <source>Plug the wheel base in again; if the node stays untagged, udev&apos;s rules for joysticks do not apply to it (see what udev knows of it):</source>
        <translation>Conecte a base novamente; se o nó continuar sem tag, as regras do udev para joysticks não se aplicam a ele (veja o que o udev sabe dele):</translation>
    </message>
    <message>
        <source>Games started in the active session at the seat get access; ones started from here do not.</source>
        <translation>Jogos iniciados na sessão ativa do posto têm acesso; os iniciados daqui, não.</translation>
    </message>
    <message>
        <source> You can read and write it (%1; %2).</source>
        <translation> Você pode lê-lo e gravá-lo (%1; %2).</translation>
    </message>
</context>
<context>
    <name>karvo::SetupCheckDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Não verificado</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>O que fazer</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Verificar configuração</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source>Installs the device access rule, asking for an administrator&apos;s password, then checks again</source>
        <translation>Instala a regra de acesso ao dispositivo pedindo a senha de administrador e verifica de novo</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>First problem: %1</source>
        <translation>Primeiro problema: %1</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nada impede o uso da base.</translation>
    </message>
    <message>
        <source>No problem found</source>
        <translation>Nenhum problema encontrado</translation>
    </message>
    <message>
        <source>“Fix” does this for you.</source>
        <translation>&quot;Corrigir&quot; faz isso por você.</translation>
    </message>
</context>
<context>
    <name>karvo::TMainForm</name>
    <message>
        <source>&amp;Unplug the Wheel Base</source>
        <translation>&amp;Desconectar a base</translation>
    </message>
    <message>
        <source>&amp;Plug In the Wheel Base</source>
        <translation>&amp;Conectar a base</translation>
    </message>
    <message>
        <source>Answer &amp;Slowly (%1 s an Answer)</source>
        <translation>Responder deva&amp;gar (%1 s por resposta)</translation>
    </message>
    <message>
        <source>Stop &amp;Answering</source>
        <translation>&amp;Parar de responder</translation>
    </message>
    <message>
        <source>Sim&amp;ulation</source>
        <translation>Si&amp;mulação</translation>
    </message>
</context>
<context>
    <name>karvo::TelemetryHistory</name>
    <message>
        <source>Total Force</source>
        <translation>Força total</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Força constante</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Força de rampa</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Força de mola</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Amortecimento</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Força de inércia</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Força de atrito</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Força quadrada</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Força triangular</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Força senoidal</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Serra subindo</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Serra descendo</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Força de batente</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Força do usuário</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ângulo (°)</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Eixo X</translation>
    </message>
</context>
<context>
    <name>karvo::TrayIcon</name>
    <message>
        <source>%1 (Simulated)</source>
        <translation>%1 (simulada)</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simulada</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>karvo::WindowFieldText</name>
    <message>
        <source>%1% is out of range (0% to %2%)</source>
        <translation>%1% está fora do intervalo (0% a %2%)</translation>
    </message>
</context>
</TS>
