<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>karvo::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Wheel base firmware %1</source>
        <translation>Firmware de la base %1</translation>
    </message>
    <message>
        <source>Wheel base connected; its firmware version has not been read yet</source>
        <translation>Base conectada; aún no se ha leído su versión de firmware</translation>
    </message>
    <message>
        <source>No wheel base connected</source>
        <translation>Ninguna base conectada</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Ajustes: %1</translation>
    </message>
    <message>
        <source>Application log: %1</source>
        <translation>Registro de la aplicación: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Games: %1</source>
        <translation>Juegos: %1</translation>
    </message>
    <message>
        <source>Debug log (with &quot;Log to File&quot;): %1</source>
        <translation>Registro de depuración (con «Registrar en archivo»): %1</translation>
    </message>
    <message>
        <source>Simulated wheel base: %1</source>
        <translation>Base simulada: %1</translation>
    </message>
    <message>
        <source>Files in use:</source>
        <translation>Archivos en uso:</translation>
    </message>
</context>
<context>
    <name>karvo::BasePage</name>
    <message>
        <source>Steering</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Maximum steering angle</source>
        <translation>Ángulo de giro máximo</translation>
    </message>
    <message>
        <source>Degrees of wheel rotation, lock to lock</source>
        <translation>Grados de giro del volante, de tope a tope</translation>
    </message>
    <message>
        <source>Decrease maximum steering angle</source>
        <translation>Reducir el ángulo de giro máximo</translation>
    </message>
    <message>
        <source>Increase maximum steering angle</source>
        <translation>Aumentar el ángulo de giro máximo</translation>
    </message>
    <message>
        <source>Decrease the maximum steering angle by one degree</source>
        <translation>Reducir el ángulo de giro máximo un grado</translation>
    </message>
    <message>
        <source>Increase the maximum steering angle by one degree</source>
        <translation>Aumentar el ángulo de giro máximo un grado</translation>
    </message>
    <message>
        <source>Max &amp;Angle</source>
        <translation>Á&amp;ngulo máx.</translation>
    </message>
    <message>
        <source>Centerize</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Makes the wheel&apos;s present position its centre</source>
        <translation>Convierte la posición actual del volante en su centro</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Starts the wheel base&apos;s calibration</source>
        <translation>Inicia la calibración de la base</translation>
    </message>
    <message>
        <source>Force Settings</source>
        <translation>Ajustes de fuerza</translation>
    </message>
    <message>
        <source>S&amp;top Force</source>
        <translation>Fuerza de &amp;tope</translation>
    </message>
    <message>
        <source>Stop force</source>
        <translation>Fuerza de tope</translation>
    </message>
    <message>
        <source>M&amp;in Force</source>
        <translation>F&amp;uerza mín.</translation>
    </message>
    <message>
        <source>Minimum force</source>
        <translation>Fuerza mínima</translation>
    </message>
    <message>
        <source>Max Force</source>
        <translation>Fuerza máx.</translation>
    </message>
    <message>
        <source>Maximum force</source>
        <translation>Fuerza máxima</translation>
    </message>
    <message>
        <source>Advanced Filter</source>
        <translation>Filtro avanzado</translation>
    </message>
    <message>
        <source>&amp;Overall</source>
        <translation>Gene&amp;ral</translation>
    </message>
    <message>
        <source>Overall filter</source>
        <translation>Filtro general</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Amortiguación</translation>
    </message>
    <message>
        <source>Damper filter</source>
        <translation>Filtro de amortiguación</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inercia</translation>
    </message>
    <message>
        <source>Inertia filter</source>
        <translation>Filtro de inercia</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Fricción</translation>
    </message>
    <message>
        <source>Friction filter</source>
        <translation>Filtro de fricción</translation>
    </message>
    <message>
        <source>FFB frequency</source>
        <translation>Frecuencia FFB</translation>
    </message>
    <message>
        <source>Filter Q factor</source>
        <translation>Factor Q del filtro</translation>
    </message>
    <message>
        <source>Filter peak gain</source>
        <translation>Ganancia de pico del filtro</translation>
    </message>
    <message>
        <source>FFB Frequency</source>
        <translation>Frecuencia FFB</translation>
    </message>
    <message>
        <source>&amp;Q Factor</source>
        <translation>Factor &amp;Q</translation>
    </message>
    <message>
        <source>Pea&amp;k Gain</source>
        <translation>Ganancia pic&amp;o</translation>
    </message>
    <message>
        <source>Game Effects</source>
        <translation>Efectos del juego</translation>
    </message>
    <message>
        <source>Enable Te&amp;lemetry</source>
        <translation>Activar te&amp;lemetría</translation>
    </message>
    <message>
        <source>Enable telemetry</source>
        <translation>Activar telemetría</translation>
    </message>
    <message>
        <source>O&amp;verall</source>
        <translation>Gen&amp;eral</translation>
    </message>
    <message>
        <source>Game overall gain</source>
        <translation>Juego: ganancia general</translation>
    </message>
    <message>
        <source>Constant Gain</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Game constant gain</source>
        <translation>Juego: ganancia constante</translation>
    </message>
    <message>
        <source>Ramp Gain</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Game ramp gain</source>
        <translation>Juego: ganancia rampa</translation>
    </message>
    <message>
        <source>Spring Gain</source>
        <translation>Muelle</translation>
    </message>
    <message>
        <source>Game spring gain</source>
        <translation>Juego: ganancia muelle</translation>
    </message>
    <message>
        <source>Damper Gain</source>
        <translation>Amortiguación</translation>
    </message>
    <message>
        <source>Game damper gain</source>
        <translation>Juego: ganancia amortiguación</translation>
    </message>
    <message>
        <source>Inertia Gain</source>
        <translation>Inercia</translation>
    </message>
    <message>
        <source>Game inertia gain</source>
        <translation>Juego: ganancia inercia</translation>
    </message>
    <message>
        <source>Friction Gain</source>
        <translation>Fricción</translation>
    </message>
    <message>
        <source>Game friction gain</source>
        <translation>Juego: ganancia fricción</translation>
    </message>
    <message>
        <source>Square Gain</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Game square gain</source>
        <translation>Juego: ganancia cuadrada</translation>
    </message>
    <message>
        <source>Triangle Gain</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Game triangle gain</source>
        <translation>Juego: ganancia triangular</translation>
    </message>
    <message>
        <source>Sine Gain</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Game sine gain</source>
        <translation>Juego: ganancia seno</translation>
    </message>
    <message>
        <source>Sawtooth Up</source>
        <translation>Sierra subida</translation>
    </message>
    <message>
        <source>Game sawtooth up gain</source>
        <translation>Juego: ganancia diente de sierra subida</translation>
    </message>
    <message>
        <source>Sawtooth Down</source>
        <translation>Sierra bajada</translation>
    </message>
    <message>
        <source>Game sawtooth down gain</source>
        <translation>Juego: ganancia diente de sierra bajada</translation>
    </message>
    <message>
        <source>User Effects</source>
        <translation>Efectos de usuario</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Muelle</translation>
    </message>
    <message>
        <source>%1 effect</source>
        <translation>Efecto %1</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>%1 force</source>
        <translation>%1: fuerza</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1: ganancia</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Effect offset</source>
        <translation>Desplazamiento del efecto</translation>
    </message>
    <message>
        <source>Effect gain</source>
        <translation>Ganancia del efecto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Effect saturation</source>
        <translation>Saturación del efecto</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coeficiente</translation>
    </message>
    <message>
        <source>Effect coefficient</source>
        <translation>Coeficiente del efecto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Enviar los ajustes de esta página a la base</translation>
    </message>
    <message>
        <source>Not applied yet</source>
        <translation>Aún sin aplicar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Perfiles</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Cargar perfil</translation>
    </message>
    <message>
        <source>Loads the chosen profile on the wheel base</source>
        <translation>Carga el perfil elegido en la base</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Saves the settings on the wheel base into the chosen profile</source>
        <translation>Guarda los ajustes de la base en el perfil elegido</translation>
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
        <translation>Usar la base simulada incorporada.</translation>
    </message>
    <message>
        <source>With --simulate: append every report on the wire to &lt;file&gt;.</source>
        <translation>Con --simulate: añadir cada informe de la línea a &lt;file&gt;.</translation>
    </message>
    <message>
        <source>With --simulate: statistics rate off, gentle (default), 1khz or max.</source>
        <translation>Con --simulate: frecuencia de estadísticas off, gentle (predeterminada), 1khz o max.</translation>
    </message>
    <message>
        <source>Start in the system tray (minimized where there is none).</source>
        <translation>Iniciar en la bandeja del sistema (minimizado donde no la hay).</translation>
    </message>
    <message>
        <source>Show the texts in this language: en, de, fr, es, it, pl or pt_BR (default: the one chosen in Preferences).</source>
        <translation>Mostrar los textos en este idioma: en, de, fr, es, it, pl o pt_BR (predeterminado: el elegido en Preferencias).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>unknown statistics rate &quot;%1&quot; (use off, gentle, 1khz or max)</source>
        <translation>frecuencia de estadísticas desconocida «%1» (use off, gentle, 1khz o max)</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (use %2)</source>
        <translation>idioma desconocido «%1» (use %2)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace necesita --simulate</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Try &quot;karvo-wheel-config --help&quot; for the options.</source>
        <translation>Pruebe «karvo-wheel-config --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>%1 (simulated wheel base)</source>
        <translation>%1 (base simulada)</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2); its window is shown.</source>
        <translation>%1 ya se está ejecutando (pid %2); se muestra su ventana.</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2).</source>
        <translation>%1 ya se está ejecutando (pid %2).</translation>
    </message>
    <message>
        <source>Usage: karvo-wheel-config [options]</source>
        <translation>Uso: karvo-wheel-config [opciones]</translation>
    </message>
    <message>
        <source>Karvo Wheel Configuration: finds the Karvo wheel base, edits its configuration and profiles, and shows what it streams.</source>
        <translation>Karvo Wheel Configuration: encuentra la base Karvo, edita su configuración y sus perfiles, y muestra lo que transmite.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s own options (-platform, -style, -session, ...) are accepted too.</source>
        <translation>También se aceptan las opciones propias del toolkit (-platform, -style, -session, ...).</translation>
    </message>
    <message>
        <source>The command-line companion is karvo-wheel; see man karvo-wheel-config.</source>
        <translation>El compañero de línea de comandos es karvo-wheel; vea man karvo-wheel-config.</translation>
    </message>
</context>
<context>
    <name>karvo::CommandTable</name>
    <message>
        <source>link, device node, product name, firmware version</source>
        <translation>enlace, nodo de dispositivo, nombre del producto, versión de firmware</translation>
    </message>
    <message>
        <source>Finds the wheel base, asks for its firmware version and prints the link,
the device node, the product name and the firmware version.</source>
        <translation>Busca la base, pide su versión de firmware y muestra el enlace,
el nodo de dispositivo, el nombre del producto y la versión de firmware.</translation>
    </message>
    <message>
        <source>load or save profile N (1 to 5)</source>
        <translation>cargar o guardar el perfil N (1 a 5)</translation>
    </message>
    <message>
        <source>profile load N   Loads profile N (1 to 5) as the window&apos;s &quot;Load&quot; button does,
                 then writes the loaded settings back once the wheel base has
                 answered, and stores N as the active profile, so that the next
                 start of the window applies the same profile.
profile save N   Saves profile N as the window&apos;s &quot;Save&quot; button does: the
                 profile&apos;s current settings are written and stored in the wheel
                 base; N becomes the active profile.</source>
        <translation>profile load N   Carga el perfil N (1 a 5) como el botón «Cargar» de la ventana,
                 luego vuelve a escribir los ajustes cargados cuando la base ha
                 respondido, y guarda N como perfil activo, para que el próximo
                 inicio de la ventana aplique el mismo perfil.
profile save N   Guarda el perfil N como el botón «Guardar» de la ventana: los
                 ajustes actuales del perfil se escriben y se guardan en la
                 base; N pasa a ser el perfil activo.</translation>
    </message>
    <message>
        <source>the records of a profile slot or the hardware records</source>
        <translation>los registros de una ranura de perfil o del hardware</translation>
    </message>
    <message>
        <source>Reads the records of profile N&apos;s slot (the active profile without --profile), or
with &apos;hardware&apos; the motor and joystick records, and prints them as
RECORD.FIELD=VALUE lines in the field names of the profile file format and the
numbers and units the window shows (wheelBase.totalForceGain=30%); with --raw,
the wire values of the format (3000); with --json, the format&apos;s record objects.</source>
        <translation>Lee los registros de la ranura del perfil N (el perfil activo sin --profile), o
con &apos;hardware&apos; los registros motor y joystick, y los muestra como líneas
RECORD.FIELD=VALUE con los nombres de campo del formato de archivo de perfil y los
números y unidades de la ventana (wheelBase.totalForceGain=30%); con --raw,
los valores del protocolo (3000); con --json, los objetos de registro del formato.</translation>
    </message>
    <message>
        <source>change fields of a profile slot or of the hardware</source>
        <translation>cambiar campos de una ranura de perfil o del hardware</translation>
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
        <translation>Cambia campos de la ranura del perfil N (registros wheelBase y userEffect) o, con
&apos;hardware&apos;, de los registros de hardware (motor y joystick), por ejemplo
  karvo-wheel set wheelBase.steeringAngle=900 userEffect.enableSpring=false
Los valores son los números de la ventana; una ganancia necesita su unidad (wheelBase.totalForceGain=30%)
y una lista toma el texto o el índice de su entrada. Con --raw son valores del protocolo
(--raw wheelBase.totalForceGain=3000). Cada uno se comprueba como al importar un archivo,
todos antes de enviar nada. La ranura se lee, se cambia y se vuelve a escribir como
la escribe «Aplicar» en la ventana; --save la guarda después en la base.</translation>
    </message>
    <message>
        <source>write profile N to a profile file</source>
        <translation>escribir el perfil N en un archivo de perfil</translation>
    </message>
    <message>
        <source>Reads profile N&apos;s slot and writes it to FILE in the profile file format.</source>
        <translation>Lee la ranura del perfil N y la escribe en FILE con el formato de archivo de perfil.</translation>
    </message>
    <message>
        <source>write a profile file to profile N</source>
        <translation>escribir un archivo de perfil en el perfil N</translation>
    </message>
    <message>
        <source>Checks the profile file FILE whole, then writes its records to profile N&apos;s slot;
--save then stores them in the wheel base. A file with a fault changes nothing
and ends with exit code 2.</source>
        <translation>Comprueba entero el archivo de perfil FILE y escribe sus registros en la ranura del perfil N;
--save los guarda después en la base. Un archivo con un fallo no cambia nada
y termina con el código de salida 2.</translation>
    </message>
    <message>
        <source>the five profiles and the hardware settings into a backup file</source>
        <translation>los cinco perfiles y los ajustes de hardware en una copia de seguridad</translation>
    </message>
    <message>
        <source>Loads and reads each profile slot and the hardware slot, then loads the active
profile again, and writes everything to FILE. The file is written only when
every answer has come.</source>
        <translation>Carga y lee cada ranura de perfil y la ranura de hardware, vuelve a cargar el perfil
activo y lo escribe todo en FILE. El archivo solo se escribe cuando
han llegado todas las respuestas.</translation>
    </message>
    <message>
        <source>a backup file back into the wheel base</source>
        <translation>una copia de seguridad de vuelta a la base</translation>
    </message>
    <message>
        <source>Checks the backup file FILE whole, then writes and saves each profile slot and the
hardware settings, and loads the active profile again. Asks first unless --yes is
given; without a terminal to ask on, --yes is needed.</source>
        <translation>Comprueba entero el archivo de copia FILE, luego escribe y guarda cada ranura de perfil y los
ajustes de hardware, y vuelve a cargar el perfil activo. Pregunta antes salvo con
--yes; sin terminal donde preguntar, hace falta --yes.</translation>
    </message>
    <message>
        <source>start the calibration of the wheel</source>
        <translation>iniciar la calibración del volante</translation>
    </message>
    <message>
        <source>Starts the calibration of the wheel, for profile N or the active profile.</source>
        <translation>Inicia la calibración del volante, para el perfil N o el perfil activo.</translation>
    </message>
    <message>
        <source>centre the wheel</source>
        <translation>centrar el volante</translation>
    </message>
    <message>
        <source>Centres the wheel, for profile N or the active profile.</source>
        <translation>Centra el volante, para el perfil N o el perfil activo.</translation>
    </message>
    <message>
        <source>live statistics</source>
        <translation>estadísticas en directo</translation>
    </message>
    <message>
        <source>Shows the statistics that the wheel base streams (encoder, PWM, calculated
forces, effect forces, joystick axes) as a table that refreshes, in the numbers
the window&apos;s &quot;Debug&quot; page shows (with --raw, the wire values), or with --json
as one JSON object per line and record, keyed by the record&apos;s field names
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Runs for S
seconds, or until interrupted; ends with exit code 1 when the stream stops for
longer than the time-out.</source>
        <translation>Muestra las estadísticas que envía la base (encoder, PWM, fuerzas
calculadas, fuerzas de efectos, ejes del joystick) en una tabla que se actualiza, con los números
de la página «Depuración» de la ventana (con --raw, los valores del protocolo), o con --json
como un objeto JSON por línea y registro, con los nombres de campo como claves
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Dura S
segundos o hasta que se interrumpe; termina con el código 1 si el flujo se detiene
más que el tiempo de espera.</translation>
    </message>
    <message>
        <source>force feedback through the kernel, checked against what the base renders</source>
        <translation>force feedback a través del núcleo, comprobado con lo que reproduce la base</translation>
    </message>
    <message>
        <source>the rules that load a profile per game</source>
        <translation>las reglas que cargan un perfil por juego</translation>
    </message>
    <message>
        <source>what keeps the wheel base from being used, and what to do</source>
        <translation>qué impide usar la base y qué hacer</translation>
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
        <translation>Comprueba, en orden, lo que necesita la base: que esté en USB, su interfaz HID
y su nodo /dev/hidraw, el acceso al nodo (la regla de acceso al dispositivo instalada y
aplicada, el usuario en el puesto) y que ningún otro programa la tenga; después lo que la
ventana usa junto a ella: logind, el bus de sesión, una bandeja, un servicio de notificaciones.
Imprime una línea por comprobación y qué hacer con el primer problema; con --json,
cada comprobación con su id, estado, hallazgo y consejo.
--fix instala la regla de acceso al dispositivo cuando su ausencia es el primer problema (pidiendo
la contraseña de un administrador mediante pkexec), y luego comprueba de nuevo.
Código de salida 0 cuando nada impide usar la base; si no, el del
primer problema: 3 sin base, 4 sin acceso, 5 en uso por otro programa.</translation>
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
        <translation>ffb info           El joystick de la base (su nodo de eventos) y lo que ofrece:
                   nombre, ids, ejes, los tipos de efecto, cuántos efectos admite,
                   ganancia y autocentrado, el controlador y el kernel.
ffb play EFFECT [--strength P%] [--seconds S] [--yes]
                   Reproduce un patrón estándar corto de EFFECT (constant, ramp,
                   spring, damper, inertia, friction, square, triangle, sine,
                   saw-up, saw-down) mediante el kernel durante S segundos (máximo 2)
                   y dice lo que la base ha reproducido.
ffb check [--strength P%] [--yes]
                   Reproduce cada tipo de efecto uno tras otro e imprime cada
                   veredicto y una línea general; con --json, el informe.
La intensidad (25 % por defecto, como máximo 100 %) limita el nivel, la magnitud o los
coeficientes propios de cada efecto; la ganancia y el autocentrado del dispositivo nunca se escriben. El volante
se mueve: play y check preguntan antes salvo que se indique --yes, y sin un terminal donde
preguntar, hace falta --yes. Código de salida 0 cuando cada efecto reproducido llegó a la base, 1
cuando alguno no; 3, 4 o 5 cuando falta la base o su nodo de eventos, no se puede
abrir o está en uso. Mientras la ventana del mismo modo está abierta, se le pide que reproduzca
(tras la confirmación aquí): muestra lo que se reproduce y responde con los veredictos.</translation>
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
        <translation>games list                  el interruptor, el perfil predeterminado y las reglas
games add NAME (--exe NAME | --steam-app ID) --profile N
                            una regla: el juego NAME, reconocido por el nombre de su ejecutable
                            o su ID de aplicación de Steam, carga el perfil N cuando se inicia
games remove NAME           elimina la regla con ese nombre
games default N|none        el perfil que se carga cuando termina el último juego
games enable on|off         cambia de perfil según el juego, o no
Las reglas están en games.json, en la carpeta de ajustes de la ventana. Con --json, cada
orden imprime las reglas tras el cambio como un único documento JSON.</translation>
    </message>
</context>
<context>
    <name>karvo::CompanionText</name>
    <message>
        <source>--profile needs a profile number, 1 to 5</source>
        <translation>--profile necesita un número de perfil, de 1 a 5</translation>
    </message>
    <message>
        <source>--profile: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>--profile: &apos;%1&apos; no es un número de perfil (1 a 5)</translation>
    </message>
    <message>
        <source>the active profile stored in %1 (ActiveProfile=%2 in [Profiles]) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>el perfil activo guardado en %1 (ActiveProfile=%2 en [Profiles]) no es uno de los perfiles 1 a 5; indique uno con --profile N</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>profile: unknown action &apos;%1&apos; (load or save)</source>
        <translation>profile: acción desconocida &apos;%1&apos; (load o save)</translation>
    </message>
    <message>
        <source>profile %1 needs a profile number, 1 to 5</source>
        <translation>profile %1 necesita un número de perfil, de 1 a 5</translation>
    </message>
    <message>
        <source>profile %1: &apos;%2&apos; is not a profile number (1 to 5)</source>
        <translation>profile %1: &apos;%2&apos; no es un número de perfil (1 a 5)</translation>
    </message>
    <message>
        <source>export needs a profile number and a file</source>
        <translation>export necesita un número de perfil y un archivo</translation>
    </message>
    <message>
        <source>export: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>export: &apos;%1&apos; no es un número de perfil (1 a 5)</translation>
    </message>
    <message>
        <source>import needs a file and a profile number</source>
        <translation>import necesita un archivo y un número de perfil</translation>
    </message>
    <message>
        <source>import: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>import: &apos;%1&apos; no es un número de perfil (1 a 5)</translation>
    </message>
    <message>
        <source>backup needs a file</source>
        <translation>backup necesita un archivo</translation>
    </message>
    <message>
        <source>restore needs a file</source>
        <translation>restore necesita un archivo</translation>
    </message>
    <message>
        <source>restore replaces every profile and the hardware settings; add --yes</source>
        <translation>restore sustituye todos los perfiles y los ajustes de hardware; añada --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was changed</source>
        <translation>cancelado; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>profile needs &apos;load N&apos; or &apos;save N&apos;</source>
        <translation>profile necesita &apos;load N&apos; o &apos;save N&apos;</translation>
    </message>
    <message>
        <source>--profile and hardware exclude each other</source>
        <translation>--profile y hardware se excluyen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not RECORD.FIELD=VALUE</source>
        <translation>&apos;%1&apos; no es RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>%1 is a hardware record: use &apos;set hardware&apos;</source>
        <translation>%1 es un registro de hardware: use &apos;set hardware&apos;</translation>
    </message>
    <message>
        <source>%1 is a profile record: leave out &apos;hardware&apos;</source>
        <translation>%1 es un registro de perfil: quite &apos;hardware&apos;</translation>
    </message>
    <message>
        <source>unknown record &apos;%1&apos; (%2)</source>
        <translation>registro desconocido &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>set needs at least one RECORD.FIELD=VALUE</source>
        <translation>set necesita al menos un RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>--seconds needs a number of seconds</source>
        <translation>--seconds necesita un número de segundos</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a positive number of seconds</source>
        <translation>--seconds: &apos;%1&apos; no es un número positivo de segundos</translation>
    </message>
    <message>
        <source>the wheel base sent no statistics within %1 ms</source>
        <translation>la base no envió estadísticas en %1 ms</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <source>%1 loaded (slot %2) and applied; it is the active profile now.</source>
        <translation>%1 cargado (ranura %2) y aplicado; ahora es el perfil activo.</translation>
    </message>
    <message>
        <source>%1 saved (slot %2).</source>
        <translation>%1 guardado (ranura %2).</translation>
    </message>
    <message>
        <source>Calibration started (%1, slot %2).</source>
        <translation>Calibración iniciada (%1, ranura %2).</translation>
    </message>
    <message>
        <source>Centring started (%1, slot %2).</source>
        <translation>Centrado iniciado (%1, ranura %2).</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Enlace:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>The wheel will move. Are your hands clear of the wheel, or on it? [y/N] </source>
        <translation>El volante se moverá. ¿Tiene las manos lejos del volante, o sobre él? [y/N] </translation>
    </message>
    <message>
        <source>the wheel will move; add --yes</source>
        <translation>el volante se moverá; añada --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was played</source>
        <translation>cancelado; no se ha reproducido nada</translation>
    </message>
    <message>
        <source>the window answered with a node that is not valid: %1</source>
        <translation>la ventana respondió con un nodo no válido: %1</translation>
    </message>
    <message>
        <source>the window answered with a report that is not valid: %1</source>
        <translation>la ventana respondió con un informe no válido: %1</translation>
    </message>
    <message>
        <source>ffb needs info, play or check</source>
        <translation>ffb necesita info, play o check</translation>
    </message>
    <message>
        <source>ffb: &apos;%1&apos; is not info, play or check</source>
        <translation>ffb: &apos;%1&apos; no es info, play ni check</translation>
    </message>
    <message>
        <source>--strength needs a percentage</source>
        <translation>--strength necesita un porcentaje</translation>
    </message>
    <message>
        <source>--strength: &apos;%1&apos; is not a percentage from 1 to 100</source>
        <translation>--strength: &apos;%1&apos; no es un porcentaje de 1 a 100</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a number of seconds above 0, at most 2</source>
        <translation>--seconds: &apos;%1&apos; no es un número de segundos mayor que 0, como máximo 2</translation>
    </message>
    <message>
        <source>ffb play needs an effect</source>
        <translation>ffb play necesita un efecto</translation>
    </message>
    <message>
        <source>ffb play: &apos;%1&apos; is not one of constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</source>
        <translation>ffb play: &apos;%1&apos; no es uno de constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</translation>
    </message>
    <message>
        <source>the check did not end within %1 s</source>
        <translation>la comprobación no terminó en %1 s</translation>
    </message>
    <message>
        <source>stopped by a signal; every effect was erased</source>
        <translation>detenido por una señal; se ha borrado cada efecto</translation>
    </message>
    <message>
        <source>Hardware settings</source>
        <translation>Ajustes de hardware</translation>
    </message>
    <message>
        <source>%1 (slot %2) written and saved.</source>
        <translation>%1 (ranura %2) escrito y guardado.</translation>
    </message>
    <message>
        <source>%1 (slot %2) written; not saved (add --save to keep it).</source>
        <translation>%1 (ranura %2) escrito; no guardado (añada --save para conservarlo).</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 escrito en %2.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3) and saved.</source>
        <translation>%1 escrito en el perfil %2 (ranura %3) y guardado.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3); not saved (add --save to keep it).</source>
        <translation>%1 escrito en el perfil %2 (ranura %3); no guardado (añada --save para conservarlo).</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 se indica más de una vez</translation>
    </message>
    <message>
        <source>--exe needs an executable name</source>
        <translation>--exe necesita un nombre de ejecutable</translation>
    </message>
    <message>
        <source>--steam-app needs a Steam app ID</source>
        <translation>--steam-app necesita un ID de aplicación de Steam</translation>
    </message>
    <message>
        <source>games add needs a game&apos;s name</source>
        <translation>games add necesita el nombre de un juego</translation>
    </message>
    <message>
        <source>--exe and --steam-app exclude each other</source>
        <translation>--exe y --steam-app se excluyen</translation>
    </message>
    <message>
        <source>games add needs --exe NAME or --steam-app ID</source>
        <translation>games add necesita --exe NAME o --steam-app ID</translation>
    </message>
    <message>
        <source>games add needs --profile N</source>
        <translation>games add necesita --profile N</translation>
    </message>
    <message>
        <source>--steam-app: &apos;%1&apos; is not a Steam app ID (1 to 4294967295)</source>
        <translation>--steam-app: &apos;%1&apos; no es un ID de aplicación de Steam (1 a 4294967295)</translation>
    </message>
    <message>
        <source>cannot add &apos;%1&apos;: %2</source>
        <translation>no se puede añadir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>games needs &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; or &apos;enable&apos;</source>
        <translation>games necesita &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; o &apos;enable&apos;</translation>
    </message>
    <message>
        <source>games remove needs a game&apos;s name</source>
        <translation>games remove necesita el nombre de un juego</translation>
    </message>
    <message>
        <source>games default needs a profile number, 1 to 5, or &apos;none&apos;</source>
        <translation>games default necesita un número de perfil, de 1 a 5, o &apos;none&apos;</translation>
    </message>
    <message>
        <source>games default: &apos;%1&apos; is not a profile number (1 to 5) or &apos;none&apos;</source>
        <translation>games default: &apos;%1&apos; no es un número de perfil (1 a 5) ni &apos;none&apos;</translation>
    </message>
    <message>
        <source>games enable needs &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable necesita &apos;on&apos; u &apos;off&apos;</translation>
    </message>
    <message>
        <source>games enable: &apos;%1&apos; is not &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable: &apos;%1&apos; no es &apos;on&apos; ni &apos;off&apos;</translation>
    </message>
    <message>
        <source>games: unknown action &apos;%1&apos; (list, add, remove, default or enable)</source>
        <translation>games: acción desconocida &apos;%1&apos; (list, add, remove, default o enable)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Switching: %1</source>
        <translation>Cambio de perfil según el juego: %1</translation>
    </message>
    <message>
        <source>Default profile: %1</source>
        <translation>Perfil predeterminado: %1</translation>
    </message>
    <message>
        <source>No game rules.</source>
        <translation>No hay reglas de juegos.</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>JUEGO</translation>
    </message>
    <message>
        <source>RECOGNISED BY</source>
        <translation>RECONOCIDO POR</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PERFIL</translation>
    </message>
    <message>
        <source>a rule named &apos;%1&apos; exists already</source>
        <translation>ya existe una regla llamada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;: %2, Profile %3</source>
        <translation>&quot;%1&quot; añadido: %2, perfil %3</translation>
    </message>
    <message>
        <source>no rule named &apos;%1&apos;</source>
        <translation>no hay ninguna regla llamada &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;</source>
        <translation>&quot;%1&quot; eliminado</translation>
    </message>
    <message>
        <source>the read of Profile %1</source>
        <translation>la lectura del perfil %1</translation>
    </message>
    <message>
        <source>the read of the hardware settings</source>
        <translation>la lectura de los ajustes de hardware</translation>
    </message>
    <message>
        <source>the firmware request</source>
        <translation>la petición de firmware</translation>
    </message>
    <message>
        <source>the status</source>
        <translation>el estado</translation>
    </message>
    <message>
        <source>the window did not answer %1 within %2 ms</source>
        <translation>la ventana no dio respuesta para %1 en %2 ms</translation>
    </message>
    <message>
        <source>the window did not carry out %1: %2 (%3)</source>
        <translation>la ventana no llevó a cabo %1: %2 (%3)</translation>
    </message>
    <message>
        <source>no wheel base found (the window on the session bus has none)</source>
        <translation>no se encontró ninguna base (la ventana en el bus de sesión no tiene ninguna)</translation>
    </message>
    <message>
        <source>the wheel base %1 (%2) cannot be opened for reading and writing; install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d and plug it in again</source>
        <translation>la base %1 (%2) no se puede abrir para lectura y escritura; instale la regla udev 70-karvo-wheel.rules en /etc/udev/rules.d y vuelva a conectarla</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>la base está en uso por %1</translation>
    </message>
    <message>
        <source>the window&apos;s active profile (%1) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>el perfil activo de la ventana (%1) no es uno de los perfiles 1 a 5; indique uno con --profile N</translation>
    </message>
    <message>
        <source>the wheel base did not answer the firmware request within %1 ms (asked the window)</source>
        <translation>la base no respondió a la petición de firmware en %1 ms (preguntado a la ventana)</translation>
    </message>
    <message>
        <source>the load of %1</source>
        <translation>la carga del %1</translation>
    </message>
    <message>
        <source>the save of %1</source>
        <translation>la orden de guardar el %1</translation>
    </message>
    <message>
        <source>the calibration</source>
        <translation>la calibración</translation>
    </message>
    <message>
        <source>the centring</source>
        <translation>el centrado</translation>
    </message>
    <message>
        <source>the window answered %1 with no JSON object</source>
        <translation>la ventana respondió para %1 sin objeto JSON</translation>
    </message>
    <message>
        <source>the window answered %1 with a record that is not valid: %2</source>
        <translation>la ventana respondió para %1 con un registro no válido: %2</translation>
    </message>
    <message>
        <source>the read of %1</source>
        <translation>la lectura del %1</translation>
    </message>
    <message>
        <source>the write of %1</source>
        <translation>la escritura del %1</translation>
    </message>
    <message>
        <source>the write of the hardware settings</source>
        <translation>la escritura de los ajustes de hardware</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>la copia de seguridad</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; no se ha escrito ningún archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>the restore</source>
        <translation>la restauración</translation>
    </message>
    <message>
        <source>the force-feedback node</source>
        <translation>el nodo de force feedback</translation>
    </message>
    <message>
        <source>the play of %1</source>
        <translation>la reproducción de %1</translation>
    </message>
    <message>
        <source>the force-feedback check</source>
        <translation>la comprobación de force feedback</translation>
    </message>
    <message>
        <source>no wheel base found (no HID device with vendor ID 0x%1)</source>
        <translation>no se encontró ninguna base (ningún dispositivo HID con ID de fabricante 0x%1)</translation>
    </message>
    <message>
        <source>Replace the five profiles and the hardware settings of the wheel base with %1? [y/N] </source>
        <translation>¿Sustituir los cinco perfiles y los ajustes de hardware de la base por %1? [y/N] </translation>
    </message>
    <message>
        <source>cannot apply the profile: %1</source>
        <translation>no se puede aplicar el perfil: %1</translation>
    </message>
    <message>
        <source>the wheel base holds %1</source>
        <translation>la base tiene %1</translation>
    </message>
    <message>
        <source>the wheel base did not answer %1 within %2 ms</source>
        <translation>la base no respondió a %1 en %2 ms</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Se hizo una copia de seguridad de los cinco perfiles y los ajustes de hardware en %1.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Se restauraron los cinco perfiles y los ajustes de hardware.</translation>
    </message>
</context>
<context>
    <name>karvo::DebugPage</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Current Pos</source>
        <translation>Pos. actual</translation>
    </message>
    <message>
        <source>Max Pos</source>
        <translation>Pos. máx.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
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
        <translation>Frec.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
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
        <translation>Fuerza total</translation>
    </message>
    <message>
        <source>Total Force Gain</source>
        <translation>Ganancia de fuerza total</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Fuerza de tope</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Fuerza de usuario</translation>
    </message>
    <message>
        <source>Biquad</source>
        <translation>Bicuadrático</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Fuerza constante</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Fuerza muelle</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Fuerza de amortiguación</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Fuerza de inercia</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Fuerza de fricción</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Fuerza cuadrada</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Fuerza triangular</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Fuerza seno</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Fuerza sierra sub.</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Fuerza sierra baj.</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Fuerza rampa</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Registrar en archivo</translation>
    </message>
    <message>
        <source>Log records to the debug log file</source>
        <translation>Escribir los registros en el archivo de depuración</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Archivo de registro de depuración</translation>
    </message>
    <message>
        <source>Choose debug log file</source>
        <translation>Elegir archivo de registro de depuración</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Registro</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Registro del sistema</translation>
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
        <translation>bien</translation>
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
        <translation>omitido</translation>
    </message>
    <message>
        <source>To do first (%1): %2</source>
        <translation>Primero hay que (%1): %2</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nada impide usar la base.</translation>
    </message>
    <message>
        <source>doctor checks the machine for the real wheel base; the simulated one needs no setup</source>
        <translation>doctor comprueba el equipo para la base real; la simulada no necesita configuración</translation>
    </message>
    <message>
        <source>Nothing to install: the device access rule is not what keeps the wheel base from being used.</source>
        <translation>Nada que instalar: la regla de acceso al dispositivo no es lo que impide usar la base.</translation>
    </message>
    <message>
        <source>Device access rule installed; checking again.</source>
        <translation>Regla de acceso al dispositivo instalada; comprobando de nuevo.</translation>
    </message>
</context>
<context>
    <name>karvo::EffectVerdict</name>
    <message>
        <source>reached the base: peak %1 at %2 ms</source>
        <translation>llegó a la base: pico %1 a los %2 ms</translation>
    </message>
    <message>
        <source>the kernel took it but the base rendered nothing</source>
        <translation>el kernel lo aceptó pero la base no reprodujo nada</translation>
    </message>
    <message>
        <source>reached the base with the wrong sign: peak %1 at %2 ms</source>
        <translation>llegó a la base con el signo equivocado: pico %1 a los %2 ms</translation>
    </message>
    <message>
        <source>reached the base late: first at %1 ms, peak %2</source>
        <translation>llegó a la base tarde: primero a los %1 ms, pico %2</translation>
    </message>
    <message>
        <source>the driver does not offer this effect</source>
        <translation>el controlador no ofrece este efecto</translation>
    </message>
    <message>
        <source>the device node cannot be opened (access)</source>
        <translation>no se puede abrir el nodo del dispositivo (acceso)</translation>
    </message>
    <message>
        <source>the active profile&apos;s gain for this effect is 0 %</source>
        <translation>la ganancia del perfil activo para este efecto es 0 %</translation>
    </message>
    <message>
        <source>the wheel did not turn</source>
        <translation>el volante no giró</translation>
    </message>
    <message>
        <source>busy: the base is rendering other forces (a game?)</source>
        <translation>ocupada: la base está reproduciendo otras fuerzas (¿un juego?)</translation>
    </message>
    <message>
        <source>the kernel refused it: %1</source>
        <translation>el kernel lo rechazó: %1</translation>
    </message>
    <message>
        <source>stopped before it was judged</source>
        <translation>detenido antes de ser evaluado</translation>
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
        <translation>%1 en los últimos %2 s: %3</translation>
    </message>
</context>
<context>
    <name>karvo::FfbPlot</name>
    <message>
        <source>Force plot</source>
        <translation>Gráfica de fuerza</translation>
    </message>
    <message>
        <source>The force the wheel base rendered beside the force sent</source>
        <translation>La fuerza que aplicó la base junto a la fuerza enviada</translation>
    </message>
    <message>
        <source>play</source>
        <comment>the moment an effect starts, under the plot&apos;s time axis</comment>
        <translation>inicio</translation>
    </message>
</context>
<context>
    <name>karvo::FfbReport</name>
    <message>
        <source>Nothing was checked.</source>
        <translation>No se comprobó nada.</translation>
    </message>
    <message>
        <source>The wheel base&apos;s joystick offers no force feedback: %1.</source>
        <translation>El joystick de la base no ofrece force feedback: %1.</translation>
    </message>
    <message>
        <source>Every offered effect reached the base (%1 of %1).</source>
        <translation>Cada efecto ofrecido llegó a la base (%1 de %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n offered effects reached the base; %2: %3.</source>
        <translation>
            <numerusform>%1 de %n efecto ofrecido llegó a la base; %2: %3.</numerusform>
            <numerusform>%1 de %n efectos ofrecidos llegaron a la base; %2: %3.</numerusform>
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
        <translation>Muelle</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Amortiguación</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inercia</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Fricción</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangular</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Saw Up</source>
        <translation>Sierra subida</translation>
    </message>
    <message>
        <source>Saw Down</source>
        <translation>Sierra bajada</translation>
    </message>
    <message>
        <source>Test Force Feedback</source>
        <translation>Probar el force feedback</translation>
    </message>
    <message>
        <source>The wheel will move. Keep your hands clear of the wheel, or hold it firmly, before an effect plays. Stop or Escape ends every effect at once.</source>
        <translation>El volante se moverá. Aparta las manos del volante o sujétalo con firmeza antes de que se reproduzca un efecto. Detener o Escape termina todos los efectos a la vez.</translation>
    </message>
    <message>
        <source>My &amp;hands are clear of the wheel, or on it</source>
        <translation>Mis &amp;manos están lejos del volante, o sobre él</translation>
    </message>
    <message>
        <source>Hands clear of the wheel or on it</source>
        <translation>Manos lejos del volante o sobre él</translation>
    </message>
    <message>
        <source>Strength cap</source>
        <translation>Límite de fuerza</translation>
    </message>
    <message>
        <source>&amp;Strength cap:</source>
        <translation>&amp;Límite de fuerza:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Reproducir %1</translation>
    </message>
    <message>
        <source>%1 verdict</source>
        <translation>Resultado de %1</translation>
    </message>
    <message>
        <source>Overall verdict</source>
        <translation>Resultado general</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Comprobar &amp;todos</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Stop every effect</source>
        <translation>Detener todos los efectos</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>Guardar &amp;informe…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 (%2), driver %3, kernel %4</source>
        <translation>%1 (%2), controlador %3, kernel %4</translation>
    </message>
    <message>
        <source>playing…</source>
        <translation>reproduciendo…</translation>
    </message>
    <message>
        <source>Playing: %1 (blue: rendered, orange: sent)</source>
        <translation>Reproduciendo: %1 (azul: aplicada, naranja: enviada)</translation>
    </message>
    <message>
        <source>Blue: rendered, orange: sent</source>
        <translation>Azul: aplicada, naranja: enviada</translation>
    </message>
    <message>
        <source>Save Force Feedback Report</source>
        <translation>Guardar informe de force feedback</translation>
    </message>
    <message>
        <source>Reports (*.json);;All files (*)</source>
        <translation>Informes (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>No se pudo guardar el informe en %1: %2</translation>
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
        <translation>%1: %2 está fuera de rango (%3)</translation>
    </message>
</context>
<context>
    <name>karvo::FileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>karvo::GameRuleDialog</name>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Executable name</source>
        <translation>Nombre del ejecutable</translation>
    </message>
    <message>
        <source>rally.exe</source>
        <translation>rally.exe</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID de aplicación de Steam</translation>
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
        <translation>El ID de aplicación de Steam debe ser un número de 1 a 4294967295.</translation>
    </message>
    <message>
        <source>Give the game&apos;s executable name.</source>
        <translation>Indique el nombre del ejecutable del juego.</translation>
    </message>
    <message>
        <source>Another rule is named &quot;%1&quot;.</source>
        <translation>Otra regla ya se llama «%1».</translation>
    </message>
</context>
<context>
    <name>karvo::GameRules</name>
    <message>
        <source>Steam app %1</source>
        <translation>aplicación de Steam %1</translation>
    </message>
    <message>
        <source>executable %1</source>
        <translation>ejecutable %1</translation>
    </message>
    <message>
        <source>the rule &quot;%1&quot; already recognises %2</source>
        <translation>la regla «%1» ya reconoce %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>the name starts or ends with a space</source>
        <translation>el nombre empieza o termina con un espacio</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>el nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>give either an executable name or a Steam app ID</source>
        <translation>indique un nombre de ejecutable o un ID de aplicación de Steam</translation>
    </message>
    <message>
        <source>the executable must be a file name, not a path</source>
        <translation>el ejecutable debe ser un nombre de archivo, no una ruta</translation>
    </message>
    <message>
        <source>the executable name is empty</source>
        <translation>el nombre del ejecutable está vacío</translation>
    </message>
    <message>
        <source>the executable name contains a control character</source>
        <translation>el nombre del ejecutable contiene un carácter de control</translation>
    </message>
    <message>
        <source>the profile must be 1 to 5</source>
        <translation>el perfil debe ser de 1 a 5</translation>
    </message>
    <message numerus="yes">
        <source>the name is longer than %n characters</source>
        <translation>
            <numerusform>el nombre tiene más de %n carácter</numerusform>
            <numerusform>el nombre tiene más de %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::GamesController</name>
    <message>
        <source>The rule &quot;%1&quot; was not stored: %2.</source>
        <translation>La regla «%1» no se guardó: %2.</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Añadir juego</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Editar juego</translation>
    </message>
</context>
<context>
    <name>karvo::GamesPage</name>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Cambiar de perfil al empezar y terminar un juego</translation>
    </message>
    <message>
        <source>&amp;Profile when no game runs</source>
        <translation>&amp;Perfil sin juego</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Perfil sin juego</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reglas</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Reglas de juegos</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Recognised by</source>
        <translation>Reconocido por</translation>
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
        <translation>Ningún juego tiene perfil todavía. Inicie un juego y elíjalo con «Juego en marcha…», o nómbrelo con «Añadir juego…» por su ID de aplicación de Steam o su ejecutable.</translation>
    </message>
    <message>
        <source>Add Game…</source>
        <translation>Añadir juego…</translation>
    </message>
    <message>
        <source>Add game rule</source>
        <translation>Añadir regla de juego</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Edit game rule</source>
        <translation>Editar regla de juego</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove game rule</source>
        <translation>Quitar regla de juego</translation>
    </message>
    <message>
        <source>Add Running Game…</source>
        <translation>Juego en marcha…</translation>
    </message>
    <message>
        <source>Add running game</source>
        <translation>Añadir juego en marcha</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Perfil %1</translation>
    </message>
    <message>
        <source>Rules are kept in %1</source>
        <translation>Las reglas se guardan en %1</translation>
    </message>
    <message>
        <source>The rules file cannot be used, so the rules shown stay in effect and cannot be changed here until it is fixed or removed: %1</source>
        <translation>El archivo de reglas no se puede usar: las reglas mostradas siguen vigentes y no se pueden cambiar aquí hasta que se arregle o se quite: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
</context>
<context>
    <name>karvo::GraphsPage</name>
    <message>
        <source>Effect Forces</source>
        <translation>Fuerzas de efectos</translation>
    </message>
    <message>
        <source>Effect forces plot</source>
        <translation>Gráfica de fuerzas de efectos</translation>
    </message>
    <message>
        <source>Calculated Parameters</source>
        <translation>Valores calculados</translation>
    </message>
    <message>
        <source>Calculated parameters plot</source>
        <translation>Gráfica de valores calculados</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Volante</translation>
    </message>
    <message>
        <source>Wheel position plot</source>
        <translation>Gráfica de la posición del volante</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Share of the last 10 s at or above the threshold</source>
        <translation>Parte de los últimos 10 s en el umbral o por encima</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Imagen guardada en %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Graphs exported to %1</source>
        <translation>Gráficas exportadas a %1</translation>
    </message>
</context>
<context>
    <name>karvo::GuideController</name>
    <message>
        <source>This copy runs on the simulated wheel base; the check is about a real one on this computer.</source>
        <translation>Esta copia usa la base simulada; la comprobación trata de una base real en este ordenador.</translation>
    </message>
    <message>
        <source>The simulated wheel base could not be started: %1</source>
        <translation>No se pudo iniciar la base simulada: %1</translation>
    </message>
    <message>
        <source>Starting a copy with the simulated wheel base</source>
        <translation>Iniciando una copia con la base simulada</translation>
    </message>
</context>
<context>
    <name>karvo::HardwarePage</name>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Aplicar ajustes de hardware</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Guardar ajustes de hardware</translation>
    </message>
    <message>
        <source>Stores the hardware settings on the wheel base</source>
        <translation>Guarda los ajustes de hardware en la base</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Enviar los ajustes de esta página a la base</translation>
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
        <translation>Frecuencia PWM</translation>
    </message>
    <message>
        <source>M&amp;ode</source>
        <translation>M&amp;odo</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>Frecuenc&amp;ia</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Encoder pulses per revolution</source>
        <translation>Pulsos del encoder por vuelta</translation>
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
        <translation>Invertir encoder</translation>
    </message>
    <message>
        <source>PID Controller</source>
        <translation>Controlador PID</translation>
    </message>
    <message>
        <source>PID mode</source>
        <translation>Modo del PID</translation>
    </message>
    <message>
        <source>PID direction</source>
        <translation>Dirección del PID</translation>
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
        <translation>Tiempo de muestreo del PID en milisegundos</translation>
    </message>
    <message>
        <source>Mod&amp;e</source>
        <translation>Moda&amp;lidad</translation>
    </message>
    <message>
        <source>Di&amp;rection</source>
        <translation>Di&amp;rección</translation>
    </message>
    <message>
        <source>Sample &amp;Time (ms)</source>
        <translation>&amp;Tiempo de muestreo (ms)</translation>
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
        <translation>Joy&amp;stick</translation>
    </message>
    <message>
        <source>xAxis Min.</source>
        <translation>Eje x mín.</translation>
    </message>
    <message>
        <source>X axis minimum</source>
        <translation>Eje X mínimo</translation>
    </message>
    <message>
        <source>xAxis Max.</source>
        <translation>Eje x máx.</translation>
    </message>
    <message>
        <source>X axis maximum</source>
        <translation>Eje X máximo</translation>
    </message>
    <message>
        <source>yAxis Min.</source>
        <translation>Eje y mín.</translation>
    </message>
    <message>
        <source>Y axis minimum</source>
        <translation>Eje Y mínimo</translation>
    </message>
    <message>
        <source>yAxis Max.</source>
        <translation>Eje y máx.</translation>
    </message>
    <message>
        <source>Y axis maximum</source>
        <translation>Eje Y máximo</translation>
    </message>
    <message>
        <source>zAxis Min.</source>
        <translation>Eje z mín.</translation>
    </message>
    <message>
        <source>Z axis minimum</source>
        <translation>Eje Z mínimo</translation>
    </message>
    <message>
        <source>zAxis Max.</source>
        <translation>Eje z máx.</translation>
    </message>
    <message>
        <source>Z axis maximum</source>
        <translation>Eje Z máximo</translation>
    </message>
    <message>
        <source>rxAxis Min.</source>
        <translation>Eje rx mín.</translation>
    </message>
    <message>
        <source>X rotation axis minimum</source>
        <translation>Eje de rotación X mínimo</translation>
    </message>
    <message>
        <source>rxAxis Max.</source>
        <translation>Eje rx máx.</translation>
    </message>
    <message>
        <source>X rotation axis maximum</source>
        <translation>Eje de rotación X máximo</translation>
    </message>
    <message>
        <source>ryAxis Min.</source>
        <translation>Eje ry mín.</translation>
    </message>
    <message>
        <source>Y rotation axis minimum</source>
        <translation>Eje de rotación Y mínimo</translation>
    </message>
    <message>
        <source>ryAxis Max.</source>
        <translation>Eje ry máx.</translation>
    </message>
    <message>
        <source>Y rotation axis maximum</source>
        <translation>Eje de rotación Y máximo</translation>
    </message>
    <message>
        <source>rzAxis Min.</source>
        <translation>Eje rz mín.</translation>
    </message>
    <message>
        <source>Z rotation axis minimum</source>
        <translation>Eje de rotación Z mínimo</translation>
    </message>
    <message>
        <source>rzAxis Max.</source>
        <translation>Eje rz máx.</translation>
    </message>
    <message>
        <source>Z rotation axis maximum</source>
        <translation>Eje de rotación Z máximo</translation>
    </message>
    <message>
        <source>motor.%1: no entry is selected (%2)</source>
        <translation>motor.%1: no hay ninguna entrada seleccionada (%2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>PWM +/- (H-Bridge)</source>
        <translation>PWM +/- (puente H)</translation>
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
        <translation>Directa</translation>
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
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source># Help

The user guide is missing from this build.</source>
        <translation># Ayuda

Esta compilación no incluye la guía del usuario.</translation>
    </message>
</context>
<context>
    <name>karvo::JsonReader</name>
    <message>
        <source>missing field</source>
        <translation>falta el campo</translation>
    </message>
    <message>
        <source>unknown field</source>
        <translation>campo desconocido</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 está fuera de rango (%2 a %3)</translation>
    </message>
</context>
<context>
    <name>karvo::KarvoWheelCli</name>
    <message>
        <source>Usage: karvo-wheel [OPTIONS] %1</source>
        <translation>Uso: karvo-wheel [OPCIONES] %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a time-out in milliseconds (1 to %2)</source>
        <translation>--timeout: &apos;%1&apos; no es un tiempo de espera en milisegundos (1 a %2)</translation>
    </message>
    <message>
        <source>--lang: unknown language &apos;%1&apos; (use %2)</source>
        <translation>--lang: idioma desconocido &apos;%1&apos; (use %2)</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace necesita --simulate</translation>
    </message>
    <message>
        <source>Configures the Karvo wheel base from the command line.</source>
        <translation>Configura la base Karvo desde la línea de comandos.</translation>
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
        <translation>Opciones:
  --simulate          usar la base simulada (a través de una ventana iniciada con --simulate)
  --direct            enviar directamente a la base, nunca a través de la ventana
  --trace FILE        con --simulate: añadir cada informe del protocolo a FILE (el
                      enlace propio del programa: implica --direct)
  --json              salida legible por máquina en stdout
  --timeout MS        la espera más larga por una respuesta (2000 por defecto)
  --verbose           cada línea de estado y de registro en stderr
  --lang CODE         el idioma de los textos: %1
  -h, --help          este texto; con un comando, la ayuda del comando
  --version           la versión del programa</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 the device did not answer in time, refused, a write failed,
or a confirmation was declined; 2 usage error or invalid input file;
3 no wheel base found; 4 found but not accessible; 5 another program holds the wheel base.
See karvo-wheel(1).</source>
        <translation>Códigos de salida: 0 hecho; 1 el dispositivo no respondió a tiempo, se negó, falló una escritura
o se rechazó una confirmación; 2 error de uso o archivo de entrada no válido;
3 no se encontró ninguna base; 4 encontrada pero sin acceso; 5 otro programa tiene la base.
Véase karvo-wheel(1).</translation>
    </message>
    <message>
        <source>no command given; see karvo-wheel --help</source>
        <translation>no se indicó ningún comando; véase karvo-wheel --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see karvo-wheel --help</source>
        <translation>comando desconocido &apos;%1&apos;; véase karvo-wheel --help</translation>
    </message>
</context>
<context>
    <name>karvo::LogText</name>
    <message>
        <source>play %1</source>
        <translation>reproducir %1</translation>
    </message>
    <message>
        <source>check of every effect type</source>
        <translation>comprobación de todos los tipos de efecto</translation>
    </message>
    <message>
        <source>Force feedback: %1 at %2 % asked over the bus by %3</source>
        <translation>Force feedback: %1 al %2 % solicitado por el bus por %3</translation>
    </message>
    <message>
        <source>Force feedback (asked over the bus): %1</source>
        <translation>Force feedback (solicitado por el bus): %1</translation>
    </message>
    <message>
        <source>Not on the session bus (%1): the command line opens the wheel base itself.</source>
        <translation>Sin bus de sesión (%1): la línea de comandos abre la base por sí misma.</translation>
    </message>
    <message>
        <source>Exported the Base page to %1</source>
        <translation>Página «Base» exportada a %1</translation>
    </message>
    <message>
        <source>Imported profile &quot;%1&quot; into the Base page; Apply or Save sends it to the wheel base</source>
        <translation>Perfil «%1» importado en la página «Base»; «Aplicar» o «Guardar» lo envía a la base</translation>
    </message>
    <message>
        <source>Device access rule installed.</source>
        <translation>Regla de acceso al dispositivo instalada.</translation>
    </message>
    <message>
        <source>Profile %1 loaded; unapplied changes dropped: %2.</source>
        <translation>Perfil %1 cargado; cambios sin aplicar descartados: %2.</translation>
    </message>
    <message>
        <source>The restored profile replaced unapplied changes: %1.</source>
        <translation>El perfil restaurado reemplazó cambios sin aplicar: %1.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened for reading and writing. Install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d (see the README), then plug the wheel base in again.</source>
        <translation>La base no se puede abrir para lectura y escritura. Instale la regla udev 70-karvo-wheel.rules en /etc/udev/rules.d (consulte el README) y vuelva a conectar la base.</translation>
    </message>
    <message>
        <source>Device found and connected.</source>
        <translation>Dispositivo encontrado y conectado.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>la base está en uso por %1</translation>
    </message>
    <message>
        <source>Power events are not followed: no system bus</source>
        <translation>No se siguen los eventos de energía: no hay bus del sistema</translation>
    </message>
    <message>
        <source>Windows is asking for hibernate Mode</source>
        <translation>Windows solicita el modo de hibernación</translation>
    </message>
    <message>
        <source>Windows is asking for standby Mode</source>
        <translation>Windows solicita el modo de espera</translation>
    </message>
    <message>
        <source>Windows is denied to go to hibernate mode</source>
        <translation>Se deniega a Windows el modo de hibernación</translation>
    </message>
    <message>
        <source> Windows is denied to go to standby mode</source>
        <translation> Se deniega a Windows el modo de espera</translation>
    </message>
    <message>
        <source>Windows is going to hibernate</source>
        <translation>Windows va a hibernar</translation>
    </message>
    <message>
        <source>Windows is going to standby</source>
        <translation>Windows va a entrar en espera</translation>
    </message>
    <message>
        <source>Windows has resumed from critical hibernate mode</source>
        <translation>Windows se ha reanudado desde la hibernación crítica</translation>
    </message>
    <message>
        <source>Windows has resumed from hibernate mode</source>
        <translation>Windows se ha reanudado desde la hibernación</translation>
    </message>
    <message>
        <source>Windows has resumed from standby mode</source>
        <translation>Windows se ha reanudado desde el modo de espera</translation>
    </message>
    <message>
        <source>Windows has resumed to handle an automatic event</source>
        <translation>Windows se ha reanudado para atender un evento automático</translation>
    </message>
    <message>
        <source>### !!! This event is not handled! !!! ### ID: %1</source>
        <translation>### !!! ¡Este evento no se atiende! !!! ### ID: %1</translation>
    </message>
    <message>
        <source> Received WMPOWERBROADCAST Id: %1</source>
        <translation> WMPOWERBROADCAST recibido, ID: %1</translation>
    </message>
    <message>
        <source>Disconnecting from device.</source>
        <translation>Desconectando del dispositivo.</translation>
    </message>
    <message>
        <source>Re-connecting with device.</source>
        <translation>Reconectando con el dispositivo.</translation>
    </message>
    <message>
        <source> Windows is requesting shutdown mode</source>
        <translation> Windows solicita el apagado</translation>
    </message>
    <message>
        <source> Windows shutdown mode executed</source>
        <translation> Apagado de Windows ejecutado</translation>
    </message>
    <message>
        <source>%1 is not accessible</source>
        <translation>%1 no es accesible</translation>
    </message>
    <message>
        <source>Device not accessible</source>
        <translation>Dispositivo no accesible</translation>
    </message>
    <message>
        <source>[%1]Failed to send data to device</source>
        <translation>[%1]No se pudieron enviar los datos al dispositivo</translation>
    </message>
    <message>
        <source>Failed to send data to device</source>
        <translation>No se pudieron enviar los datos al dispositivo</translation>
    </message>
    <message>
        <source>Device not ready</source>
        <translation>Dispositivo no preparado</translation>
    </message>
    <message>
        <source>FW Version: %1</source>
        <translation>Versión de FW: %1</translation>
    </message>
    <message>
        <source>Profile %1 loaded.</source>
        <translation>Perfil %1 cargado.</translation>
    </message>
    <message>
        <source>Profile %1 saved on the wheel base.</source>
        <translation>Perfil %1 guardado en la base.</translation>
    </message>
    <message>
        <source>Nothing loaded: %1.</source>
        <translation>No se cargó nada: %1.</translation>
    </message>
    <message>
        <source>Nothing saved: %1.</source>
        <translation>No se guardó nada: %1.</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2</source>
        <translation>El perfil %1 no se cargó: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2</source>
        <translation>El perfil %1 no se guardó: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2.</source>
        <translation>El perfil %1 no se cargó: %2.</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2.</source>
        <translation>El perfil %1 no se guardó: %2.</translation>
    </message>
    <message>
        <source>the wheel base refused it (status %1)</source>
        <translation>la base lo rechazó (estado %1)</translation>
    </message>
    <message>
        <source>no wheel base is connected</source>
        <translation>no hay ninguna base conectada</translation>
    </message>
    <message>
        <source>Applying profile configuration</source>
        <translation>Aplicando la configuración del perfil</translation>
    </message>
    <message>
        <source>%1 was not carried out: %2</source>
        <translation>%1 no se llevó a cabo: %2</translation>
    </message>
    <message>
        <source>the wheel base cannot be opened for reading and writing</source>
        <translation>la base no se puede abrir para lectura y escritura</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing saved</source>
        <translation>No se guardó nada</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>No se cargó nada</translation>
    </message>
    <message>
        <source>Profile %1 applied to the wheel base.</source>
        <translation>Perfil %1 aplicado a la base.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Nothing applied</source>
        <translation>No se aplicó nada</translation>
    </message>
    <message>
        <source>Hardware settings read from the wheel base.</source>
        <translation>Ajustes de hardware leídos de la base.</translation>
    </message>
    <message>
        <source>Read hardware settings</source>
        <translation>Leer los ajustes de hardware</translation>
    </message>
    <message>
        <source>Nothing read</source>
        <translation>No se leyó nada</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Aplicar los ajustes de hardware</translation>
    </message>
    <message>
        <source>Hardware settings applied to the wheel base.</source>
        <translation>Ajustes de hardware aplicados a la base.</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Guardar los ajustes de hardware</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Nothing calibrated</source>
        <translation>No se calibró nada</translation>
    </message>
    <message>
        <source>Calibration started on the wheel base.</source>
        <translation>Calibración iniciada en la base.</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Nothing centred</source>
        <translation>No se centró nada</translation>
    </message>
    <message>
        <source>Centring started on the wheel base.</source>
        <translation>Centrado iniciado en la base.</translation>
    </message>
    <message>
        <source>Read firmware version</source>
        <translation>Leer la versión del firmware</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Restaurar el dispositivo</translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Copia de seguridad del dispositivo</translation>
    </message>
    <message>
        <source>Nothing restored</source>
        <translation>No se restauró nada</translation>
    </message>
    <message>
        <source>Nothing backed up</source>
        <translation>No se hizo ninguna copia de seguridad</translation>
    </message>
    <message>
        <source>%1 stopped: %2; %3.</source>
        <translation>%1 detenido: %2; %3.</translation>
    </message>
    <message>
        <source>Bus request: %1 from %2</source>
        <translation>Solicitud por el bus: %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>Bus caller %1 has left: %n waiting requests dropped</source>
        <translation>
            <numerusform>El llamante del bus %1 se ha ido: %n solicitud en espera descartada</numerusform>
            <numerusform>El llamante del bus %1 se ha ido: %n solicitudes en espera descartadas</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written to the wheel base</source>
        <translation>no se escribió nada en la base</translation>
    </message>
    <message>
        <source>no profile slot was written</source>
        <translation>no se escribió ninguna ranura de perfil</translation>
    </message>
    <message>
        <source>slot %1 written and saved, and the hardware settings</source>
        <translation>ranura %1 escrita y guardada, y los ajustes de hardware</translation>
    </message>
    <message>
        <source>slot %1 written and saved</source>
        <translation>ranura %1 escrita y guardada</translation>
    </message>
    <message>
        <source>the wheel base answered the save of slot %1 with status %2</source>
        <translation>la base respondió al guardado de la ranura %1 con el estado %2</translation>
    </message>
    <message>
        <source>the wheel base answered the load of slot %1 with status %2</source>
        <translation>la base respondió a la carga de la ranura %1 con el estado %2</translation>
    </message>
    <message>
        <source>Reading the firmware version</source>
        <translation>Leyendo la versión del firmware</translation>
    </message>
    <message>
        <source>Reading profile %1 (slot %2)</source>
        <translation>Leyendo el perfil %1 (ranura %2)</translation>
    </message>
    <message>
        <source>Reading the hardware settings (slot 11)</source>
        <translation>Leyendo los ajustes de hardware (ranura 11)</translation>
    </message>
    <message>
        <source>Loading the selected profile again</source>
        <translation>Volviendo a cargar el perfil seleccionado</translation>
    </message>
    <message>
        <source>The backup holds a value the wheel base may not take: %1; nothing was sent.</source>
        <translation>La copia de seguridad contiene un valor que la base no puede aceptar: %1; no se envió nada.</translation>
    </message>
    <message>
        <source>Writing profile %1 (slot %2)</source>
        <translation>Escribiendo el perfil %1 (ranura %2)</translation>
    </message>
    <message>
        <source>Writing the hardware settings (slot 11)</source>
        <translation>Escribiendo los ajustes de hardware (ranura 11)</translation>
    </message>
    <message>
        <source>Reading back profile %1 (slot %2)</source>
        <translation>Releyendo el perfil %1 (ranura %2)</translation>
    </message>
    <message>
        <source>Reading back the hardware settings (slot 11)</source>
        <translation>Releyendo los ajustes de hardware (ranura 11)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup cancelled</source>
        <translation>Copia de seguridad cancelada</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Restauración cancelada</translation>
    </message>
    <message>
        <source>the wheel base did not answer within %1 ms</source>
        <translation>la base no respondió en %1 ms</translation>
    </message>
    <message>
        <source>the wheel base is not connected</source>
        <translation>la base no está conectada</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; no se escribió ningún archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>no profile slot was restored</source>
        <translation>no se restauró ninguna ranura de perfil</translation>
    </message>
    <message>
        <source>saved, not read back: slot %1</source>
        <translation>guardado, sin releer: ranura %1</translation>
    </message>
    <message>
        <source>all profiles and the hardware settings were saved, not read back</source>
        <translation>todos los perfiles y los ajustes de hardware se guardaron, sin releer</translation>
    </message>
    <message>
        <source>all five profiles were saved, the hardware settings were not</source>
        <translation>se guardaron los cinco perfiles, los ajustes de hardware no</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Se restauraron los cinco perfiles y los ajustes de hardware.</translation>
    </message>
    <message>
        <source>The wheel base kept other values than the backup holds: %1.</source>
        <translation>La base conservó valores distintos de los de la copia de seguridad: %1.</translation>
    </message>
    <message>
        <source>The wheel base holds a value a backup cannot keep: %1; no backup file was written.</source>
        <translation>La base contiene un valor que una copia de seguridad no puede guardar: %1; no se escribió ningún archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings.</source>
        <translation>Se hizo una copia de seguridad de los cinco perfiles y los ajustes de hardware.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Se hizo una copia de seguridad de los cinco perfiles y los ajustes de hardware en %1.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecho</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>the wheel base went away</source>
        <translation>la base desapareció</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>el programa se está cerrando</translation>
    </message>
    <message>
        <source>Game started: %1, loading Profile %2</source>
        <translation>Juego iniciado: %1, cargando el perfil %2</translation>
    </message>
    <message>
        <source>Game ended: %1</source>
        <translation>Juego terminado: %1</translation>
    </message>
    <message>
        <source>Game ended: %1, loading Profile %2</source>
        <translation>Juego terminado: %1, cargando el perfil %2</translation>
    </message>
    <message>
        <source>the hardware settings (slot 11)</source>
        <translation>los ajustes de hardware (ranura 11)</translation>
    </message>
    <message>
        <source>profile %1 (slot %2)</source>
        <translation>perfil %1 (ranura %2)</translation>
    </message>
    <message>
        <source>%1 written and saved</source>
        <translation>%1 escrito y guardado</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 escrito</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Escribiendo %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Guardando %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Lectura cancelada</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>Escritura cancelada</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; nothing was written.</source>
        <translation>%1; no se escribió nada.</translation>
    </message>
    <message>
        <source>%1; the records were written, not saved.</source>
        <translation>%1; los registros se escribieron, pero no se guardaron.</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>%1 leído.</translation>
    </message>
    <message>
        <source>Wrote %1 and saved it.</source>
        <translation>%1 escrito y guardado.</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>%1 escrito.</translation>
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
        <translation>&amp;Depuración</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Gráficas</translation>
    </message>
    <message>
        <source>Ga&amp;mes</source>
        <translation>&amp;Juegos</translation>
    </message>
    <message>
        <source>The steering angle selected with &quot;+&quot; and &quot;-&quot; on the Base page; it reaches the wheel base with the next &quot;Apply&quot;</source>
        <translation>El ángulo de giro elegido con «+» y «-» en la página Base; llega a la base con el próximo «Aplicar»</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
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
        <translation>Copia de seguridad del dispositivo…</translation>
    </message>
    <message>
        <source>Restore Device…</source>
        <translation>Restaurar dispositivo…</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Iniciar con el escritorio</translation>
    </message>
    <message>
        <source>Install Device Access Rule…</source>
        <translation>Instalar regla de acceso al dispositivo…</translation>
    </message>
    <message>
        <source>Test &amp;Force Feedback…</source>
        <translation>Probar &amp;force feedback…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Check &amp;Setup…</source>
        <translation>&amp;Comprobar configuración…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Device Access Rule Installed…</source>
        <translation>Regla de acceso al dispositivo instalada…</translation>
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
        <translation>Sin base</translation>
    </message>
    <message>
        <source>Check Setup…</source>
        <translation>Comprobar configuración…</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Comprobar configuración</translation>
    </message>
    <message>
        <source>Checks the setup in order and names the first problem with what to do</source>
        <translation>Comprueba la configuración en orden y nombra el primer problema con lo que hay que hacer</translation>
    </message>
    <message>
        <source>Try the Simulated Wheel Base</source>
        <translation>Probar la base simulada</translation>
    </message>
    <message>
        <source>Starts a second copy of the program with a simulated wheel base</source>
        <translation>Inicia una segunda copia del programa con una base simulada</translation>
    </message>
    <message>
        <source>No wheel base found</source>
        <translation>No se encontró ninguna base</translation>
    </message>
    <message>
        <source>Check that it is plugged in by USB and switched on: the program finds it by itself.</source>
        <translation>¿Conectada por USB y encendida? El programa la encuentra solo.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened</source>
        <translation>No se puede abrir la base</translation>
    </message>
    <message>
        <source>This user may not read and write it: &quot;Check Setup…&quot; says why and what to do.</source>
        <translation>Este usuario no puede leerla ni escribirla: «Comprobar configuración…» dice por qué y qué hacer.</translation>
    </message>
</context>
<context>
    <name>karvo::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Iniciar con el escritorio</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Numbers and times follow the system&apos;s regional settings</source>
        <translation>Los números y las horas siguen la configuración regional del sistema</translation>
    </message>
    <message>
        <source>Also Setup → Themes</source>
        <translation>También en Configuración → Temas</translation>
    </message>
    <message>
        <source>Also Setup → Start with the Desktop; starts hidden in the tray</source>
        <translation>También en Configuración → Iniciar con el escritorio; se inicia oculto en la bandeja</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Registro de depuración</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Registrar en archivo</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Archivo de registro de depuración</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Also on the Debug page; a relative name is in the working folder</source>
        <translation>También en la página «Depuración»; un nombre relativo está en la carpeta de trabajo</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Switch profiles per game</source>
        <translation>Cambiar de perfil según el juego</translation>
    </message>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Cambiar de perfil al empezar y terminar un juego</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Perfil sin juego</translation>
    </message>
    <message>
        <source>Also on the Games page, with the rules for each game</source>
        <translation>También en la página «Juegos», con las reglas de cada juego</translation>
    </message>
</context>
<context>
    <name>karvo::RecordJson</name>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 está fuera de rango (%2)</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 excede el rango de un float de 32 bits</translation>
    </message>
</context>
<context>
    <name>karvo::RunningGamesDialog</name>
    <message>
        <source>Add Running Game</source>
        <translation>Añadir juego en marcha</translation>
    </message>
    <message>
        <source>Start the game, then pick it here.</source>
        <translation>Inicie el juego y elíjalo aquí.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Also list the desktop&apos;s helpers, the Windows compatibility layer&apos;s services and the Steam client&apos;s helpers.</source>
        <translation>Listar también los auxiliares del escritorio, los servicios de la capa de compatibilidad de Windows y los auxiliares del cliente de Steam.</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Ejecutable</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID de aplicación de Steam</translation>
    </message>
    <message>
        <source>Process name</source>
        <translation>Nombre del proceso</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
</context>
<context>
    <name>karvo::SetupCheck</name>
    <message>
        <source>Wheel base on USB</source>
        <translation>Base en USB</translation>
    </message>
    <message>
        <source>HID interface and device node</source>
        <translation>Interfaz HID y nodo de dispositivo</translation>
    </message>
    <message>
        <source>Access to the device node</source>
        <translation>Acceso al nodo de dispositivo</translation>
    </message>
    <message>
        <source>Free for this program</source>
        <translation>Libre para este programa</translation>
    </message>
    <message>
        <source>Force feedback for games (event node)</source>
        <translation>Force feedback para juegos (nodo event)</translation>
    </message>
    <message>
        <source>Power events (logind)</source>
        <translation>Eventos de energía (logind)</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Bus de sesión</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Bandeja del sistema</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Unplug the wheel base and plug it in again.</source>
        <translation>Desconecte la base y vuelva a conectarla.</translation>
    </message>
    <message>
        <source>The problem above comes first.</source>
        <translation>El problema de arriba va primero.</translation>
    </message>
    <message>
        <source>Not checked on this system.</source>
        <translation>No se comprueba en este sistema.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>No event node of the wheel base was found (kernel %1).</source>
        <translation>No se encontró ningún nodo event de la base (núcleo %1).</translation>
    </message>
    <message>
        <source>Load the kernel&apos;s evdev driver and plug the wheel base in again; games need its joystick.</source>
        <translation>Cargue el controlador evdev del núcleo y vuelva a conectar la base; los juegos necesitan su joystick.</translation>
    </message>
    <message>
        <source>none read</source>
        <translation>ninguno leído</translation>
    </message>
    <message>
        <source>driver %1, kernel %2, EV_FF bits %3</source>
        <translation>controlador %1, núcleo %2, bits EV_FF %3</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>no leídos</translation>
    </message>
    <message>
        <source>%1 offers no force feedback (%2).</source>
        <translation>%1 no ofrece force feedback (%2).</translation>
    </message>
    <message>
        <source>The driver bound to the wheel base does not pass force feedback on; games cannot move the wheel.</source>
        <translation>El controlador asociado a la base no transmite el force feedback; los juegos no pueden mover el volante.</translation>
    </message>
    <message>
        <source>Games need the joystick&apos;s access for the user at the seat (udev&apos;s uaccess): log in at the seat, or plug the wheel base in again.</source>
        <translation>Los juegos necesitan el acceso al joystick para el usuario del puesto (uaccess de udev): inicie sesión en el puesto o vuelva a conectar la base.</translation>
    </message>
    <message>
        <source>%1 offers %2 of 11 effect types; missing: %3 (%4).</source>
        <translation>%1 ofrece %2 de 11 tipos de efecto; faltan: %3 (%4).</translation>
    </message>
    <message>
        <source>Games that use the missing effects feel nothing of them.</source>
        <translation>Los juegos que usan los efectos que faltan no los transmiten.</translation>
    </message>
    <message>
        <source>%1 offers all 11 effect types (%2).</source>
        <translation>%1 ofrece los 11 tipos de efecto (%2).</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (y %1 más)</translation>
    </message>
    <message>
        <source>Not on USB, but a HID device with vendor ID 9999 has the node %1.</source>
        <translation>No está en USB, pero un dispositivo HID con ID de fabricante 9999 tiene el nodo %1.</translation>
    </message>
    <message>
        <source>To try the program without one, press &quot;Try the Simulated Wheel Base&quot;.</source>
        <translation>Para probar el programa sin una, pulse «Probar la base simulada».</translation>
    </message>
    <message>
        <source>To try the program without one, give it --simulate.</source>
        <translation>Para probar el programa sin una, páselo con --simulate.</translation>
    </message>
    <message>
        <source>No USB device with vendor ID 9999 is present.</source>
        <translation>No hay ningún dispositivo USB con ID de fabricante 9999.</translation>
    </message>
    <message>
        <source>Plug the wheel base into the computer (not through an unpowered hub) and switch it on; this check then lists it here as &quot;ID 9999:&quot; and four more digits. </source>
        <translation>Conecte la base al ordenador (no a través de un concentrador sin alimentación) y enciéndala; esta comprobación la mostrará aquí como «ID 9999:» y cuatro cifras más. </translation>
    </message>
    <message>
        <source>The kernel&apos;s USB HID driver is not loaded (missing: %1).</source>
        <translation>El controlador USB HID del núcleo no está cargado (falta: %1).</translation>
    </message>
    <message>
        <source>Load the kernel modules, then plug the wheel base in again.</source>
        <translation>Cargue los módulos del núcleo y vuelva a conectar la base.</translation>
    </message>
    <message>
        <source>The USB device has no HID interface.</source>
        <translation>El dispositivo USB no tiene interfaz HID.</translation>
    </message>
    <message>
        <source>The wheel base did not start as a HID device: unplug it, plug it in again and switch it on; try another cable or port. If it stays so, its firmware needs a look.</source>
        <translation>La base no arrancó como dispositivo HID: desconéctela, vuelva a conectarla y enciéndala; pruebe otro cable u otro puerto. Si sigue así, hay que revisar su firmware.</translation>
    </message>
    <message>
        <source>Its HID interface is held by the driver &quot;%1&quot;, not by usbhid.</source>
        <translation>Su interfaz HID la tiene el controlador «%1», no usbhid.</translation>
    </message>
    <message>
        <source>Another program uses the wheel base through that driver (usbfs is a program using libusb): close it, then plug the wheel base in again.</source>
        <translation>Otro programa usa la base a través de ese controlador (usbfs es un programa que usa libusb): ciérrelo y vuelva a conectar la base.</translation>
    </message>
    <message>
        <source>The kernel&apos;s hidraw driver is not loaded, so the wheel base has no /dev/hidraw node.</source>
        <translation>El controlador hidraw del núcleo no está cargado, así que la base no tiene nodo /dev/hidraw.</translation>
    </message>
    <message>
        <source>Load the module, then plug the wheel base in again.</source>
        <translation>Cargue el módulo y vuelva a conectar la base.</translation>
    </message>
    <message>
        <source>No driver has taken its HID interface.</source>
        <translation>Ningún controlador ha tomado su interfaz HID.</translation>
    </message>
    <message>
        <source>Load the USB HID driver, then plug the wheel base in again.</source>
        <translation>Cargue el controlador USB HID y vuelva a conectar la base.</translation>
    </message>
    <message>
        <source>Its HID interface has no /dev/hidraw node.</source>
        <translation>Su interfaz HID no tiene nodo /dev/hidraw.</translation>
    </message>
    <message>
        <source> If the node still does not appear, the kernel log (sudo dmesg) says why.</source>
        <translation> Si el nodo sigue sin aparecer, el registro del núcleo (sudo dmesg) dice por qué.</translation>
    </message>
    <message>
        <source>%1 can be read and written.</source>
        <translation>%1 se puede leer y escribir.</translation>
    </message>
    <message>
        <source>Its nodes can be read and written.</source>
        <translation>Sus nodos se pueden leer y escribir.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be opened for reading and writing: </source>
        <translation>%1 (%2) no se puede abrir para lectura y escritura: </translation>
    </message>
    <message>
        <source>Install the device access rule: it gives the user at the seat access to the wheel base. You are asked for an administrator&apos;s password.</source>
        <translation>Instale la regla de acceso al dispositivo: da al usuario del puesto acceso a la base. Se le pedirá la contraseña de administrador.</translation>
    </message>
    <message>
        <source>the device access rule is not installed.</source>
        <translation>la regla de acceso al dispositivo no está instalada.</translation>
    </message>
    <message>
        <source>%1 is not the rule of this version.</source>
        <translation>%1 no es la regla de esta versión.</translation>
    </message>
    <message>
        <source>the rule was installed after the wheel base was plugged in.</source>
        <translation>la regla se instaló después de conectar la base.</translation>
    </message>
    <message>
        <source> Or apply the rules to the plugged-in device:</source>
        <translation> O aplique las reglas al dispositivo conectado:</translation>
    </message>
    <message>
        <source>udev has not applied the rule %1 to it.</source>
        <translation>udev no le ha aplicado la regla %1.</translation>
    </message>
    <message>
        <source>Reload udev&apos;s rules and apply them to the device, or restart the computer.</source>
        <translation>Recargue las reglas de udev y aplíquelas al dispositivo, o reinicie el ordenador.</translation>
    </message>
    <message>
        <source>logind cannot be asked who is at the seat (%1).</source>
        <translation>no se puede preguntar a logind quién está en el puesto (%1).</translation>
    </message>
    <message>
        <source>you are not in a login session at the seat.</source>
        <translation>no está en una sesión iniciada en el puesto.</translation>
    </message>
    <message>
        <source>you are logged in remotely, not at the seat.</source>
        <translation>ha iniciado sesión en remoto, no en el puesto.</translation>
    </message>
    <message>
        <source>your session has no seat.</source>
        <translation>su sesión no tiene puesto.</translation>
    </message>
    <message>
        <source>your session is not the active one at %1.</source>
        <translation>su sesión no es la activa en %1.</translation>
    </message>
    <message>
        <source>The rule gives access to the user of the active session at the computer&apos;s seat: use the program from the desktop there, or switch to that session.</source>
        <translation>La regla da acceso al usuario de la sesión activa en el puesto del ordenador: use el programa desde ese escritorio o cambie a esa sesión.</translation>
    </message>
    <message>
        <source>it has not been set up again since the rule was installed.</source>
        <translation>no se ha vuelto a configurar desde que se instaló la regla.</translation>
    </message>
    <message>
        <source>the user at the seat has not been given access.</source>
        <translation>el usuario del puesto no ha recibido acceso.</translation>
    </message>
    <message>
        <source> If that does not help, log out and in again.</source>
        <translation> Si no sirve, cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>another program (pid %1)</source>
        <translation>otro programa (pid %1)</translation>
    </message>
    <message>
        <source>This program holds the wheel base.</source>
        <translation>Este programa tiene la base.</translation>
    </message>
    <message>
        <source>The window holds the wheel base (%1); the companion&apos;s commands go through it.</source>
        <translation>La ventana tiene la base (%1); las órdenes del programa acompañante pasan por ella.</translation>
    </message>
    <message>
        <source>The wheel base is in use by %1.</source>
        <translation>La base está en uso por %1.</translation>
    </message>
    <message>
        <source>Close that program; the wheel base is free as soon as it ends.</source>
        <translation>Cierre ese programa; la base queda libre en cuanto termina.</translation>
    </message>
    <message>
        <source>No other program holds the wheel base.</source>
        <translation>Ningún otro programa tiene la base.</translation>
    </message>
    <message>
        <source>logind answers: suspend, resume and the end of the session are followed.</source>
        <translation>logind responde: se siguen la suspensión, la reanudación y el final de la sesión.</translation>
    </message>
    <message>
        <source>logind cannot be reached (%1): the wheel base is not let go before the computer sleeps.</source>
        <translation>no se puede contactar con logind (%1): la base no se suelta antes de que el equipo se suspenda.</translation>
    </message>
    <message>
        <source>The program finds the wheel base again after a resume by itself. Power events need systemd-logind (or elogind) on the system bus.</source>
        <translation>El programa vuelve a encontrar la base solo tras reanudar. Los eventos de energía necesitan systemd-logind (o elogind) en el bus del sistema.</translation>
    </message>
    <message>
        <source>The session bus answers.</source>
        <translation>El bus de sesión responde.</translation>
    </message>
    <message>
        <source>There is no session bus: one window per session, the tray and the companion through the window need it; the companion then uses the wheel base directly.</source>
        <translation>No hay bus de sesión: una ventana por sesión, la bandeja y el programa acompañante a través de la ventana lo necesitan; el programa acompañante usa entonces la base directamente.</translation>
    </message>
    <message>
        <source>Start the programs in the desktop session, or give them a bus of their own:</source>
        <translation>Inicie los programas en la sesión de escritorio o deles un bus propio:</translation>
    </message>
    <message>
        <source>There is no session bus.</source>
        <translation>No hay bus de sesión.</translation>
    </message>
    <message>
        <source>The panel has a tray: minimizing hides the window there.</source>
        <translation>El panel tiene bandeja: minimizar oculta la ventana allí.</translation>
    </message>
    <message>
        <source>No tray host (StatusNotifierWatcher) runs: minimizing leaves the window in the task bar.</source>
        <translation>No se ejecuta ningún anfitrión de bandeja (StatusNotifierWatcher): minimizar deja la ventana en la barra de tareas.</translation>
    </message>
    <message>
        <source>Turn on the panel&apos;s tray (status notifier or app indicator support) to hide the window there.</source>
        <translation>Active la bandeja del panel (compatibilidad con status notifier o app indicator) para ocultar allí la ventana.</translation>
    </message>
    <message>
        <source>A notification service answers.</source>
        <translation>Un servicio de notificaciones responde.</translation>
    </message>
    <message>
        <source>No notification service (org.freedesktop.Notifications): messages of the window hidden in the tray are not shown.</source>
        <translation>No hay servicio de notificaciones (org.freedesktop.Notifications): no se muestran los mensajes de la ventana oculta en la bandeja.</translation>
    </message>
    <message>
        <source>Start the desktop&apos;s notification service.</source>
        <translation>Inicie el servicio de notificaciones del escritorio.</translation>
    </message>
    <message>
        <source>%1 is named in sysfs but missing under /dev/input (%2).</source>
        <translation>%1 figura en sysfs pero falta en /dev/input (%2).</translation>
    </message>
    <message>
        <source>udev has not made the node yet, or has removed it: plug the wheel base in again.</source>
        <translation>udev aún no ha creado el nodo o lo ha eliminado: vuelve a conectar la base.</translation>
    </message>
    <message>
        <source>udev&apos;s tags could not be read</source>
        <translation>no se pudieron leer las etiquetas de udev</translation>
    </message>
    <message>
        <source>udev tags it uaccess for the user at the seat</source>
        <translation>udev le pone la etiqueta uaccess para el usuario del puesto</translation>
    </message>
    <message>
        <source>udev has not tagged it uaccess</source>
        <translation>udev no le ha puesto la etiqueta uaccess</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing by you (%2; %3; %4). </source>
        <translation>No puedes abrir %1 para lectura y escritura (%2; %3; %4). </translation>
    </message>
    <message>
        <source>udev takes it for a joystick but gave it no uaccess tag.</source>
        <translation>udev lo trata como un joystick, pero no le dio la etiqueta uaccess.</translation>
    </message>
    <message>
        <source>udev does not take it for a joystick, so it gives the user at the seat no access to it.</source>
        <translation>udev no lo trata como un joystick, así que no da acceso al usuario del puesto.</translation>
    </message>
    <message>
        <source>Plug the wheel base in again; if the node stays untagged, udev&apos;s rules for joysticks do not apply to it (see what udev knows of it):</source>
        <translation>Vuelve a conectar la base; si el nodo sigue sin etiqueta, las reglas de udev para joysticks no se le aplican (mira lo que udev sabe de él):</translation>
    </message>
    <message>
        <source>Games started in the active session at the seat get access; ones started from here do not.</source>
        <translation>Los juegos iniciados en la sesión activa del puesto tienen acceso; los iniciados desde aquí, no.</translation>
    </message>
    <message>
        <source> You can read and write it (%1; %2).</source>
        <translation> Puedes leerlo y escribirlo (%1; %2).</translation>
    </message>
</context>
<context>
    <name>karvo::SetupCheckDialog</name>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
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
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Qué hacer</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Comprobar configuración</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Arreglar</translation>
    </message>
    <message>
        <source>Installs the device access rule, asking for an administrator&apos;s password, then checks again</source>
        <translation>Instala la regla de acceso al dispositivo pidiendo la contraseña de administrador y vuelve a comprobar</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Comprobar de nuevo</translation>
    </message>
    <message>
        <source>First problem: %1</source>
        <translation>Primer problema: %1</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nada impide usar la base.</translation>
    </message>
    <message>
        <source>No problem found</source>
        <translation>No se encontró ningún problema</translation>
    </message>
    <message>
        <source>“Fix” does this for you.</source>
        <translation>«Arreglar» lo hace por usted.</translation>
    </message>
</context>
<context>
    <name>karvo::TMainForm</name>
    <message>
        <source>&amp;Unplug the Wheel Base</source>
        <translation>&amp;Desconectar la base</translation>
    </message>
    <message>
        <source>&amp;Plug In the Wheel Base</source>
        <translation>&amp;Conectar la base</translation>
    </message>
    <message>
        <source>Answer &amp;Slowly (%1 s an Answer)</source>
        <translation>Responder &amp;lento (%1 s por respuesta)</translation>
    </message>
    <message>
        <source>Stop &amp;Answering</source>
        <translation>De&amp;jar de responder</translation>
    </message>
    <message>
        <source>Sim&amp;ulation</source>
        <translation>Si&amp;mulación</translation>
    </message>
</context>
<context>
    <name>karvo::TelemetryHistory</name>
    <message>
        <source>Total Force</source>
        <translation>Fuerza total</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Fuerza constante</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Fuerza de rampa</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Fuerza de muelle</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Amortiguación</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Fuerza de inercia</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Fricción</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Fuerza cuadrada</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Fuerza triangular</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Fuerza sinusoidal</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Sierra subida</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Sierra bajada</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Fuerza de tope</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Fuerza de usuario</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Ángulo (°)</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Eje X</translation>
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
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>karvo::WindowFieldText</name>
    <message>
        <source>%1% is out of range (0% to %2%)</source>
        <translation>%1 % está fuera de rango (0 % a %2 %)</translation>
    </message>
</context>
</TS>
