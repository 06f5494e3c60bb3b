<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>karvo::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Wheel base firmware %1</source>
        <translation>Firmware della base %1</translation>
    </message>
    <message>
        <source>Wheel base connected; its firmware version has not been read yet</source>
        <translation>Base collegata; la versione del firmware non è ancora stata letta</translation>
    </message>
    <message>
        <source>No wheel base connected</source>
        <translation>Nessuna base collegata</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Impostazioni: %1</translation>
    </message>
    <message>
        <source>Application log: %1</source>
        <translation>Registro dell&apos;applicazione: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Games: %1</source>
        <translation>Giochi: %1</translation>
    </message>
    <message>
        <source>Debug log (with &quot;Log to File&quot;): %1</source>
        <translation>Registro di debug (con «Registra su file»): %1</translation>
    </message>
    <message>
        <source>Simulated wheel base: %1</source>
        <translation>Base simulata: %1</translation>
    </message>
    <message>
        <source>Files in use:</source>
        <translation>File in uso:</translation>
    </message>
</context>
<context>
    <name>karvo::BasePage</name>
    <message>
        <source>Steering</source>
        <translation>Sterzo</translation>
    </message>
    <message>
        <source>Maximum steering angle</source>
        <translation>Angolo di sterzata massimo</translation>
    </message>
    <message>
        <source>Degrees of wheel rotation, lock to lock</source>
        <translation>Gradi di rotazione del volante, da fine corsa a fine corsa</translation>
    </message>
    <message>
        <source>Decrease maximum steering angle</source>
        <translation>Riduci l&apos;angolo di sterzata massimo</translation>
    </message>
    <message>
        <source>Increase maximum steering angle</source>
        <translation>Aumenta l&apos;angolo di sterzata massimo</translation>
    </message>
    <message>
        <source>Decrease the maximum steering angle by one degree</source>
        <translation>Riduci l&apos;angolo di sterzata massimo di un grado</translation>
    </message>
    <message>
        <source>Increase the maximum steering angle by one degree</source>
        <translation>Aumenta l&apos;angolo di sterzata massimo di un grado</translation>
    </message>
    <message>
        <source>Max &amp;Angle</source>
        <translation>Angolo ma&amp;x</translation>
    </message>
    <message>
        <source>Centerize</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Makes the wheel&apos;s present position its centre</source>
        <translation>Rende la posizione attuale del volante il suo centro</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Starts the wheel base&apos;s calibration</source>
        <translation>Avvia la calibrazione della base</translation>
    </message>
    <message>
        <source>Force Settings</source>
        <translation>Impostazioni di forza</translation>
    </message>
    <message>
        <source>S&amp;top Force</source>
        <translation>Forza di fine cor&amp;sa</translation>
    </message>
    <message>
        <source>Stop force</source>
        <translation>Forza di fine corsa</translation>
    </message>
    <message>
        <source>M&amp;in Force</source>
        <translation>Forza mi&amp;n.</translation>
    </message>
    <message>
        <source>Minimum force</source>
        <translation>Forza minima</translation>
    </message>
    <message>
        <source>Max Force</source>
        <translation>Forza max</translation>
    </message>
    <message>
        <source>Maximum force</source>
        <translation>Forza massima</translation>
    </message>
    <message>
        <source>Advanced Filter</source>
        <translation>Filtro avanzato</translation>
    </message>
    <message>
        <source>&amp;Overall</source>
        <translation>Gen&amp;erale</translation>
    </message>
    <message>
        <source>Overall filter</source>
        <translation>Filtro generale</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <source>Damper filter</source>
        <translation>Filtro di smorzamento</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inerzia</translation>
    </message>
    <message>
        <source>Inertia filter</source>
        <translation>Filtro d&apos;inerzia</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Attrito</translation>
    </message>
    <message>
        <source>Friction filter</source>
        <translation>Filtro d&apos;attrito</translation>
    </message>
    <message>
        <source>FFB frequency</source>
        <translation>Frequenza FFB</translation>
    </message>
    <message>
        <source>Filter Q factor</source>
        <translation>Fattore Q del filtro</translation>
    </message>
    <message>
        <source>Filter peak gain</source>
        <translation>Guadagno di picco del filtro</translation>
    </message>
    <message>
        <source>FFB Frequency</source>
        <translation>Frequenza FFB</translation>
    </message>
    <message>
        <source>&amp;Q Factor</source>
        <translation>Fattore &amp;Q</translation>
    </message>
    <message>
        <source>Pea&amp;k Gain</source>
        <translation>Guadagno di picc&amp;o</translation>
    </message>
    <message>
        <source>Game Effects</source>
        <translation>Effetti del gioco</translation>
    </message>
    <message>
        <source>Enable Te&amp;lemetry</source>
        <translation>Attiva te&amp;lemetria</translation>
    </message>
    <message>
        <source>Enable telemetry</source>
        <translation>Attiva telemetria</translation>
    </message>
    <message>
        <source>O&amp;verall</source>
        <translation>Gener&amp;ale</translation>
    </message>
    <message>
        <source>Game overall gain</source>
        <translation>Gioco: guadagno generale</translation>
    </message>
    <message>
        <source>Constant Gain</source>
        <translation>Costante</translation>
    </message>
    <message>
        <source>Game constant gain</source>
        <translation>Gioco: guadagno costante</translation>
    </message>
    <message>
        <source>Ramp Gain</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Game ramp gain</source>
        <translation>Gioco: guadagno rampa</translation>
    </message>
    <message>
        <source>Spring Gain</source>
        <translation>Molla</translation>
    </message>
    <message>
        <source>Game spring gain</source>
        <translation>Gioco: guadagno molla</translation>
    </message>
    <message>
        <source>Damper Gain</source>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <source>Game damper gain</source>
        <translation>Gioco: guadagno smorzamento</translation>
    </message>
    <message>
        <source>Inertia Gain</source>
        <translation>Inerzia</translation>
    </message>
    <message>
        <source>Game inertia gain</source>
        <translation>Gioco: guadagno inerzia</translation>
    </message>
    <message>
        <source>Friction Gain</source>
        <translation>Attrito</translation>
    </message>
    <message>
        <source>Game friction gain</source>
        <translation>Gioco: guadagno attrito</translation>
    </message>
    <message>
        <source>Square Gain</source>
        <translation>Onda quadra</translation>
    </message>
    <message>
        <source>Game square gain</source>
        <translation>Gioco: guadagno onda quadra</translation>
    </message>
    <message>
        <source>Triangle Gain</source>
        <translation>Onda triangolare</translation>
    </message>
    <message>
        <source>Game triangle gain</source>
        <translation>Gioco: guadagno onda triangolare</translation>
    </message>
    <message>
        <source>Sine Gain</source>
        <translation>Sinusoide</translation>
    </message>
    <message>
        <source>Game sine gain</source>
        <translation>Gioco: guadagno sinusoide</translation>
    </message>
    <message>
        <source>Sawtooth Up</source>
        <translation>Sega ascendente</translation>
    </message>
    <message>
        <source>Game sawtooth up gain</source>
        <translation>Gioco: guadagno dente di sega ascendente</translation>
    </message>
    <message>
        <source>Sawtooth Down</source>
        <translation>Sega discendente</translation>
    </message>
    <message>
        <source>Game sawtooth down gain</source>
        <translation>Gioco: guadagno dente di sega discendente</translation>
    </message>
    <message>
        <source>User Effects</source>
        <translation>Effetti utente</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Molla</translation>
    </message>
    <message>
        <source>%1 effect</source>
        <translation>Effetto %1</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>%1 force</source>
        <translation>%1: forza</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1: guadagno</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Effect offset</source>
        <translation>Offset dell&apos;effetto</translation>
    </message>
    <message>
        <source>Effect gain</source>
        <translation>Guadagno dell&apos;effetto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Effect saturation</source>
        <translation>Saturazione dell&apos;effetto</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficiente</translation>
    </message>
    <message>
        <source>Effect coefficient</source>
        <translation>Coefficiente dell&apos;effetto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Invia le impostazioni di questa pagina alla base</translation>
    </message>
    <message>
        <source>Not applied yet</source>
        <translation>Non ancora applicato</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Profili</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Carica profilo</translation>
    </message>
    <message>
        <source>Loads the chosen profile on the wheel base</source>
        <translation>Carica il profilo scelto sulla base</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Saves the settings on the wheel base into the chosen profile</source>
        <translation>Salva le impostazioni della base nel profilo scelto</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profilo %1</translation>
    </message>
</context>
<context>
    <name>karvo::CommandLine</name>
    <message>
        <source>Use the built-in simulated wheel base.</source>
        <translation>Usa la base simulata integrata.</translation>
    </message>
    <message>
        <source>With --simulate: append every report on the wire to &lt;file&gt;.</source>
        <translation>Con --simulate: aggiunge ogni report sulla linea a &lt;file&gt;.</translation>
    </message>
    <message>
        <source>With --simulate: statistics rate off, gentle (default), 1khz or max.</source>
        <translation>Con --simulate: frequenza delle statistiche off, gentle (predefinita), 1khz o max.</translation>
    </message>
    <message>
        <source>Start in the system tray (minimized where there is none).</source>
        <translation>Avvia nell&apos;area di notifica (ridotto a icona dove non c&apos;è).</translation>
    </message>
    <message>
        <source>Show the texts in this language: en, de, fr, es, it, pl or pt_BR (default: the one chosen in Preferences).</source>
        <translation>Mostra i testi in questa lingua: en, de, fr, es, it, pl o pt_BR (predefinita: quella scelta nelle Preferenze).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>l&apos;opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>unknown statistics rate &quot;%1&quot; (use off, gentle, 1khz or max)</source>
        <translation>frequenza delle statistiche sconosciuta «%1» (usa off, gentle, 1khz o max)</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (use %2)</source>
        <translation>lingua sconosciuta «%1» (usa %2)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace richiede --simulate</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Try &quot;karvo-wheel-config --help&quot; for the options.</source>
        <translation>Prova «karvo-wheel-config --help» per le opzioni.</translation>
    </message>
    <message>
        <source>%1 (simulated wheel base)</source>
        <translation>%1 (base simulata)</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2); its window is shown.</source>
        <translation>%1 è già in esecuzione (pid %2); la sua finestra viene mostrata.</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2).</source>
        <translation>%1 è già in esecuzione (pid %2).</translation>
    </message>
    <message>
        <source>Usage: karvo-wheel-config [options]</source>
        <translation>Uso: karvo-wheel-config [opzioni]</translation>
    </message>
    <message>
        <source>Karvo Wheel Configuration: finds the Karvo wheel base, edits its configuration and profiles, and shows what it streams.</source>
        <translation>Karvo Wheel Configuration: trova la base Karvo, ne modifica la configurazione e i profili, e mostra ciò che trasmette.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s own options (-platform, -style, -session, ...) are accepted too.</source>
        <translation>Sono accettate anche le opzioni proprie del toolkit (-platform, -style, -session, ...).</translation>
    </message>
    <message>
        <source>The command-line companion is karvo-wheel; see man karvo-wheel-config.</source>
        <translation>Il compagno a riga di comando è karvo-wheel; vedi man karvo-wheel-config.</translation>
    </message>
</context>
<context>
    <name>karvo::CommandTable</name>
    <message>
        <source>link, device node, product name, firmware version</source>
        <translation>collegamento, nodo del dispositivo, nome del prodotto, versione del firmware</translation>
    </message>
    <message>
        <source>Finds the wheel base, asks for its firmware version and prints the link,
the device node, the product name and the firmware version.</source>
        <translation>Trova la base, chiede la versione del firmware e mostra il collegamento,
il nodo del dispositivo, il nome del prodotto e la versione del firmware.</translation>
    </message>
    <message>
        <source>load or save profile N (1 to 5)</source>
        <translation>carica o salva il profilo N (da 1 a 5)</translation>
    </message>
    <message>
        <source>profile load N   Loads profile N (1 to 5) as the window&apos;s &quot;Load&quot; button does,
                 then writes the loaded settings back once the wheel base has
                 answered, and stores N as the active profile, so that the next
                 start of the window applies the same profile.
profile save N   Saves profile N as the window&apos;s &quot;Save&quot; button does: the
                 profile&apos;s current settings are written and stored in the wheel
                 base; N becomes the active profile.</source>
        <translation>profile load N   Carica il profilo N (da 1 a 5) come il pulsante «Carica» della finestra,
                 poi riscrive le impostazioni caricate quando la base ha
                 risposto, e memorizza N come profilo attivo, così il prossimo
                 avvio della finestra applica lo stesso profilo.
profile save N   Salva il profilo N come il pulsante «Salva» della finestra: le
                 impostazioni attuali del profilo vengono scritte e salvate nella
                 base; N diventa il profilo attivo.</translation>
    </message>
    <message>
        <source>the records of a profile slot or the hardware records</source>
        <translation>i record di uno slot di profilo o dell&apos;hardware</translation>
    </message>
    <message>
        <source>Reads the records of profile N&apos;s slot (the active profile without --profile), or
with &apos;hardware&apos; the motor and joystick records, and prints them as
RECORD.FIELD=VALUE lines in the field names of the profile file format and the
numbers and units the window shows (wheelBase.totalForceGain=30%); with --raw,
the wire values of the format (3000); with --json, the format&apos;s record objects.</source>
        <translation>Legge i record dello slot del profilo N (il profilo attivo senza --profile), o
con &apos;hardware&apos; i record motor e joystick, e li stampa come righe
RECORD.FIELD=VALUE con i nomi dei campi del formato dei file di profilo e i
numeri e le unità della finestra (wheelBase.totalForceGain=30%); con --raw,
i valori del protocollo (3000); con --json, gli oggetti record del formato.</translation>
    </message>
    <message>
        <source>change fields of a profile slot or of the hardware</source>
        <translation>cambia campi di uno slot di profilo o dell&apos;hardware</translation>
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
        <translation>Cambia campi dello slot del profilo N (record wheelBase e userEffect) o, con
&apos;hardware&apos;, dei record hardware (motor e joystick), per esempio
  karvo-wheel set wheelBase.steeringAngle=900 userEffect.enableSpring=false
I valori sono i numeri della finestra; un guadagno richiede la sua unità (wheelBase.totalForceGain=30%)
e un elenco accetta il testo o l&apos;indice della voce. Con --raw sono valori del protocollo
(--raw wheelBase.totalForceGain=3000). Ognuno è controllato come in un&apos;importazione di file,
tutti prima di inviare qualcosa. Lo slot viene letto, cambiato e riscritto come
lo scrive «Applica» nella finestra; --save poi lo salva nella base.</translation>
    </message>
    <message>
        <source>write profile N to a profile file</source>
        <translation>scrivi il profilo N in un file di profilo</translation>
    </message>
    <message>
        <source>Reads profile N&apos;s slot and writes it to FILE in the profile file format.</source>
        <translation>Legge lo slot del profilo N e lo scrive in FILE nel formato dei file di profilo.</translation>
    </message>
    <message>
        <source>write a profile file to profile N</source>
        <translation>scrivi un file di profilo nel profilo N</translation>
    </message>
    <message>
        <source>Checks the profile file FILE whole, then writes its records to profile N&apos;s slot;
--save then stores them in the wheel base. A file with a fault changes nothing
and ends with exit code 2.</source>
        <translation>Controlla per intero il file di profilo FILE, poi scrive i suoi record nello slot del profilo N;
--save poi li salva nella base. Un file con un errore non cambia nulla
e termina con il codice di uscita 2.</translation>
    </message>
    <message>
        <source>the five profiles and the hardware settings into a backup file</source>
        <translation>i cinque profili e le impostazioni hardware in un file di backup</translation>
    </message>
    <message>
        <source>Loads and reads each profile slot and the hardware slot, then loads the active
profile again, and writes everything to FILE. The file is written only when
every answer has come.</source>
        <translation>Carica e legge ogni slot di profilo e lo slot hardware, poi ricarica il profilo
attivo e scrive tutto in FILE. Il file viene scritto solo quando
sono arrivate tutte le risposte.</translation>
    </message>
    <message>
        <source>a backup file back into the wheel base</source>
        <translation>un file di backup di nuovo nella base</translation>
    </message>
    <message>
        <source>Checks the backup file FILE whole, then writes and saves each profile slot and the
hardware settings, and loads the active profile again. Asks first unless --yes is
given; without a terminal to ask on, --yes is needed.</source>
        <translation>Controlla per intero il file di backup FILE, poi scrive e salva ogni slot di profilo e le
impostazioni hardware, e ricarica il profilo attivo. Chiede prima, salvo con
--yes; senza un terminale su cui chiedere serve --yes.</translation>
    </message>
    <message>
        <source>start the calibration of the wheel</source>
        <translation>avvia la calibrazione del volante</translation>
    </message>
    <message>
        <source>Starts the calibration of the wheel, for profile N or the active profile.</source>
        <translation>Avvia la calibrazione del volante, per il profilo N o il profilo attivo.</translation>
    </message>
    <message>
        <source>centre the wheel</source>
        <translation>centra il volante</translation>
    </message>
    <message>
        <source>Centres the wheel, for profile N or the active profile.</source>
        <translation>Centra il volante, per il profilo N o il profilo attivo.</translation>
    </message>
    <message>
        <source>live statistics</source>
        <translation>statistiche in tempo reale</translation>
    </message>
    <message>
        <source>Shows the statistics that the wheel base streams (encoder, PWM, calculated
forces, effect forces, joystick axes) as a table that refreshes, in the numbers
the window&apos;s &quot;Debug&quot; page shows (with --raw, the wire values), or with --json
as one JSON object per line and record, keyed by the record&apos;s field names
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Runs for S
seconds, or until interrupted; ends with exit code 1 when the stream stops for
longer than the time-out.</source>
        <translation>Mostra le statistiche che la base trasmette (encoder, PWM, forze
calcolate, forze degli effetti, assi del joystick) in una tabella che si aggiorna, con i numeri
della pagina «Debug» della finestra (con --raw, i valori del protocollo), o con --json
come un oggetto JSON per riga e record, con i nomi dei campi come chiavi
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Dura S
secondi o fino a interruzione; termina con il codice 1 se il flusso si ferma
più a lungo del tempo di attesa.</translation>
    </message>
    <message>
        <source>force feedback through the kernel, checked against what the base renders</source>
        <translation>force feedback tramite il kernel, verificato con ciò che la base riproduce</translation>
    </message>
    <message>
        <source>the rules that load a profile per game</source>
        <translation>le regole che caricano un profilo per gioco</translation>
    </message>
    <message>
        <source>what keeps the wheel base from being used, and what to do</source>
        <translation>cosa impedisce l&apos;uso della base e cosa fare</translation>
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
        <translation>Verifica, in ordine, ciò che serve alla base: che sia su USB, la sua interfaccia HID
e il suo nodo /dev/hidraw, l&apos;accesso al nodo (la regola di accesso al dispositivo installata e
applicata, l&apos;utente alla postazione) e che nessun altro programma la tenga; poi ciò che la
finestra usa accanto: logind, il bus di sessione, un&apos;area di notifica, un servizio di notifiche.
Stampa una riga per verifica e cosa fare per il primo problema; con --json,
ogni verifica con il suo id, lo stato, l&apos;esito e il consiglio.
--fix installa la regola di accesso al dispositivo quando la sua assenza è il primo problema
(chiedendo la password di un amministratore tramite pkexec), poi verifica di nuovo.
Codice di uscita 0 quando nulla impedisce di usare la base, altrimenti quello del
primo problema: 3 nessuna base, 4 nessun accesso, 5 in uso da un altro programma.</translation>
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
        <translation>ffb info           Il joystick della base (il suo nodo eventi) e ciò che offre:
                   nome, id, assi, i tipi di effetto, quanti effetti contiene,
                   guadagno e autocentratura, il driver e il kernel.
ffb play EFFECT [--strength P%] [--seconds S] [--yes]
                   Riproduce un breve schema standard di EFFECT (constant, ramp,
                   spring, damper, inertia, friction, square, triangle, sine,
                   saw-up, saw-down) tramite il kernel per S secondi (al massimo 2)
                   e dice cosa ha reso la base.
ffb check [--strength P%] [--yes]
                   Riproduce ogni tipo di effetto uno dopo l&apos;altro e stampa ogni
                   verdetto e una riga complessiva; con --json, il rapporto.
L&apos;intensità (predefinita 25 %, al massimo 100 %) limita il livello, l&apos;ampiezza o i
coefficienti propri di ogni effetto; il guadagno e l&apos;autocentratura del dispositivo non vengono mai scritti. Il volante
si muove: play e check chiedono prima, a meno che non si indichi --yes, e senza un terminale in cui
chiedere serve --yes. Codice di uscita 0 quando ogni effetto riprodotto ha raggiunto la base, 1
quando uno non l&apos;ha raggiunta; 3, 4 o 5 quando la base o il suo nodo eventi manca, non si può
aprire o è in uso. Mentre la finestra della stessa modalità è aperta, le si chiede di riprodurre
(dopo la conferma qui): mostra cosa si riproduce e risponde con i verdetti.</translation>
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
        <translation>games list                  l&apos;interruttore, il profilo predefinito e le regole
games add NAME (--exe NAME | --steam-app ID) --profile N
                            una regola: il gioco NAME, riconosciuto dal nome dell&apos;eseguibile
                            o dal suo ID di app Steam, carica il profilo N quando si avvia
games remove NAME           rimuove la regola con quel nome
games default N|none        il profilo caricato quando l&apos;ultimo gioco termina
games enable on|off         cambia profilo per gioco, o no
Le regole sono in games.json nella cartella delle impostazioni della finestra. Con --json,
ogni comando stampa le regole dopo la modifica come un unico documento JSON.</translation>
    </message>
</context>
<context>
    <name>karvo::CompanionText</name>
    <message>
        <source>--profile needs a profile number, 1 to 5</source>
        <translation>--profile richiede un numero di profilo, da 1 a 5</translation>
    </message>
    <message>
        <source>--profile: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>--profile: &apos;%1&apos; non è un numero di profilo (da 1 a 5)</translation>
    </message>
    <message>
        <source>the active profile stored in %1 (ActiveProfile=%2 in [Profiles]) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>il profilo attivo salvato in %1 (ActiveProfile=%2 in [Profiles]) non è uno dei profili da 1 a 5; indicane uno con --profile N</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>profile: unknown action &apos;%1&apos; (load or save)</source>
        <translation>profile: azione sconosciuta &apos;%1&apos; (load o save)</translation>
    </message>
    <message>
        <source>profile %1 needs a profile number, 1 to 5</source>
        <translation>profile %1 richiede un numero di profilo, da 1 a 5</translation>
    </message>
    <message>
        <source>profile %1: &apos;%2&apos; is not a profile number (1 to 5)</source>
        <translation>profile %1: &apos;%2&apos; non è un numero di profilo (da 1 a 5)</translation>
    </message>
    <message>
        <source>export needs a profile number and a file</source>
        <translation>export richiede un numero di profilo e un file</translation>
    </message>
    <message>
        <source>export: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>export: &apos;%1&apos; non è un numero di profilo (da 1 a 5)</translation>
    </message>
    <message>
        <source>import needs a file and a profile number</source>
        <translation>import richiede un file e un numero di profilo</translation>
    </message>
    <message>
        <source>import: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>import: &apos;%1&apos; non è un numero di profilo (da 1 a 5)</translation>
    </message>
    <message>
        <source>backup needs a file</source>
        <translation>backup richiede un file</translation>
    </message>
    <message>
        <source>restore needs a file</source>
        <translation>restore richiede un file</translation>
    </message>
    <message>
        <source>restore replaces every profile and the hardware settings; add --yes</source>
        <translation>restore sostituisce ogni profilo e le impostazioni hardware; aggiungi --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was changed</source>
        <translation>annullato; non è stato cambiato nulla</translation>
    </message>
    <message>
        <source>profile needs &apos;load N&apos; or &apos;save N&apos;</source>
        <translation>profile richiede &apos;load N&apos; o &apos;save N&apos;</translation>
    </message>
    <message>
        <source>--profile and hardware exclude each other</source>
        <translation>--profile e hardware si escludono a vicenda</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not RECORD.FIELD=VALUE</source>
        <translation>&apos;%1&apos; non è RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>%1 is a hardware record: use &apos;set hardware&apos;</source>
        <translation>%1 è un record hardware: usa &apos;set hardware&apos;</translation>
    </message>
    <message>
        <source>%1 is a profile record: leave out &apos;hardware&apos;</source>
        <translation>%1 è un record di profilo: togli &apos;hardware&apos;</translation>
    </message>
    <message>
        <source>unknown record &apos;%1&apos; (%2)</source>
        <translation>record sconosciuto &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>set needs at least one RECORD.FIELD=VALUE</source>
        <translation>set richiede almeno un RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>--seconds needs a number of seconds</source>
        <translation>--seconds richiede un numero di secondi</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a positive number of seconds</source>
        <translation>--seconds: &apos;%1&apos; non è un numero positivo di secondi</translation>
    </message>
    <message>
        <source>the wheel base sent no statistics within %1 ms</source>
        <translation>la base non ha inviato statistiche entro %1 ms</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profilo %1</translation>
    </message>
    <message>
        <source>%1 loaded (slot %2) and applied; it is the active profile now.</source>
        <translation>%1 caricato (slot %2) e applicato; ora è il profilo attivo.</translation>
    </message>
    <message>
        <source>%1 saved (slot %2).</source>
        <translation>%1 salvato (slot %2).</translation>
    </message>
    <message>
        <source>Calibration started (%1, slot %2).</source>
        <translation>Calibrazione avviata (%1, slot %2).</translation>
    </message>
    <message>
        <source>Centring started (%1, slot %2).</source>
        <translation>Centratura avviata (%1, slot %2).</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Collegamento:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Prodotto:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>The wheel will move. Are your hands clear of the wheel, or on it? [y/N] </source>
        <translation>Il volante si muoverà. Le tue mani sono lontane dal volante, o ben salde su di esso? [y/N] </translation>
    </message>
    <message>
        <source>the wheel will move; add --yes</source>
        <translation>il volante si muoverà; aggiungi --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was played</source>
        <translation>annullato; non è stato riprodotto nulla</translation>
    </message>
    <message>
        <source>the window answered with a node that is not valid: %1</source>
        <translation>la finestra ha risposto con un nodo non valido: %1</translation>
    </message>
    <message>
        <source>the window answered with a report that is not valid: %1</source>
        <translation>la finestra ha risposto con un rapporto non valido: %1</translation>
    </message>
    <message>
        <source>ffb needs info, play or check</source>
        <translation>ffb richiede info, play o check</translation>
    </message>
    <message>
        <source>ffb: &apos;%1&apos; is not info, play or check</source>
        <translation>ffb: &apos;%1&apos; non è info, play o check</translation>
    </message>
    <message>
        <source>--strength needs a percentage</source>
        <translation>--strength richiede una percentuale</translation>
    </message>
    <message>
        <source>--strength: &apos;%1&apos; is not a percentage from 1 to 100</source>
        <translation>--strength: &apos;%1&apos; non è una percentuale da 1 a 100</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a number of seconds above 0, at most 2</source>
        <translation>--seconds: &apos;%1&apos; non è un numero di secondi maggiore di 0, al massimo 2</translation>
    </message>
    <message>
        <source>ffb play needs an effect</source>
        <translation>ffb play richiede un effetto</translation>
    </message>
    <message>
        <source>ffb play: &apos;%1&apos; is not one of constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</source>
        <translation>ffb play: &apos;%1&apos; non è uno tra constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</translation>
    </message>
    <message>
        <source>the check did not end within %1 s</source>
        <translation>la verifica non è terminata entro %1 s</translation>
    </message>
    <message>
        <source>stopped by a signal; every effect was erased</source>
        <translation>interrotto da un segnale; ogni effetto è stato cancellato</translation>
    </message>
    <message>
        <source>Hardware settings</source>
        <translation>Impostazioni hardware</translation>
    </message>
    <message>
        <source>%1 (slot %2) written and saved.</source>
        <translation>%1 (slot %2) scritto e salvato.</translation>
    </message>
    <message>
        <source>%1 (slot %2) written; not saved (add --save to keep it).</source>
        <translation>%1 (slot %2) scritto; non salvato (aggiungi --save per conservarlo).</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 scritto in %2.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3) and saved.</source>
        <translation>%1 scritto nel profilo %2 (slot %3) e salvato.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3); not saved (add --save to keep it).</source>
        <translation>%1 scritto nel profilo %2 (slot %3); non salvato (aggiungi --save per conservarlo).</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 è indicato più di una volta</translation>
    </message>
    <message>
        <source>--exe needs an executable name</source>
        <translation>--exe richiede il nome di un eseguibile</translation>
    </message>
    <message>
        <source>--steam-app needs a Steam app ID</source>
        <translation>--steam-app richiede un ID di app Steam</translation>
    </message>
    <message>
        <source>games add needs a game&apos;s name</source>
        <translation>games add richiede il nome di un gioco</translation>
    </message>
    <message>
        <source>--exe and --steam-app exclude each other</source>
        <translation>--exe e --steam-app si escludono a vicenda</translation>
    </message>
    <message>
        <source>games add needs --exe NAME or --steam-app ID</source>
        <translation>games add richiede --exe NAME o --steam-app ID</translation>
    </message>
    <message>
        <source>games add needs --profile N</source>
        <translation>games add richiede --profile N</translation>
    </message>
    <message>
        <source>--steam-app: &apos;%1&apos; is not a Steam app ID (1 to 4294967295)</source>
        <translation>--steam-app: &apos;%1&apos; non è un ID di app Steam (da 1 a 4294967295)</translation>
    </message>
    <message>
        <source>cannot add &apos;%1&apos;: %2</source>
        <translation>impossibile aggiungere &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>games needs &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; or &apos;enable&apos;</source>
        <translation>games richiede &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; o &apos;enable&apos;</translation>
    </message>
    <message>
        <source>games remove needs a game&apos;s name</source>
        <translation>games remove richiede il nome di un gioco</translation>
    </message>
    <message>
        <source>games default needs a profile number, 1 to 5, or &apos;none&apos;</source>
        <translation>games default richiede un numero di profilo, da 1 a 5, o &apos;none&apos;</translation>
    </message>
    <message>
        <source>games default: &apos;%1&apos; is not a profile number (1 to 5) or &apos;none&apos;</source>
        <translation>games default: &apos;%1&apos; non è un numero di profilo (da 1 a 5) né &apos;none&apos;</translation>
    </message>
    <message>
        <source>games enable needs &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable richiede &apos;on&apos; o &apos;off&apos;</translation>
    </message>
    <message>
        <source>games enable: &apos;%1&apos; is not &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable: &apos;%1&apos; non è né &apos;on&apos; né &apos;off&apos;</translation>
    </message>
    <message>
        <source>games: unknown action &apos;%1&apos; (list, add, remove, default or enable)</source>
        <translation>games: azione sconosciuta &apos;%1&apos; (list, add, remove, default o enable)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivo</translation>
    </message>
    <message>
        <source>Switching: %1</source>
        <translation>Cambio profilo per gioco: %1</translation>
    </message>
    <message>
        <source>Default profile: %1</source>
        <translation>Profilo predefinito: %1</translation>
    </message>
    <message>
        <source>No game rules.</source>
        <translation>Nessuna regola per i giochi.</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>GIOCO</translation>
    </message>
    <message>
        <source>RECOGNISED BY</source>
        <translation>RICONOSCIUTO DA</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFILO</translation>
    </message>
    <message>
        <source>a rule named &apos;%1&apos; exists already</source>
        <translation>esiste già una regola di nome &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;: %2, Profile %3</source>
        <translation>&quot;%1&quot; aggiunto: %2, profilo %3</translation>
    </message>
    <message>
        <source>no rule named &apos;%1&apos;</source>
        <translation>nessuna regola di nome &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;</source>
        <translation>&quot;%1&quot; rimosso</translation>
    </message>
    <message>
        <source>the read of Profile %1</source>
        <translation>la lettura del profilo %1</translation>
    </message>
    <message>
        <source>the read of the hardware settings</source>
        <translation>la lettura delle impostazioni hardware</translation>
    </message>
    <message>
        <source>the firmware request</source>
        <translation>la richiesta del firmware</translation>
    </message>
    <message>
        <source>the status</source>
        <translation>lo stato</translation>
    </message>
    <message>
        <source>the window did not answer %1 within %2 ms</source>
        <translation>la finestra non ha risposto entro %2 ms per %1</translation>
    </message>
    <message>
        <source>the window did not carry out %1: %2 (%3)</source>
        <translation>la finestra non ha eseguito %1: %2 (%3)</translation>
    </message>
    <message>
        <source>no wheel base found (the window on the session bus has none)</source>
        <translation>nessuna base trovata (la finestra sul bus di sessione non ne ha)</translation>
    </message>
    <message>
        <source>the wheel base %1 (%2) cannot be opened for reading and writing; install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d and plug it in again</source>
        <translation>la base %1 (%2) non può essere aperta in lettura e scrittura; installa la regola udev 70-karvo-wheel.rules in /etc/udev/rules.d e ricollegala</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>la base è in uso da %1</translation>
    </message>
    <message>
        <source>the window&apos;s active profile (%1) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>il profilo attivo della finestra (%1) non è uno dei profili da 1 a 5; indicane uno con --profile N</translation>
    </message>
    <message>
        <source>the wheel base did not answer the firmware request within %1 ms (asked the window)</source>
        <translation>la base non ha risposto alla richiesta del firmware entro %1 ms (chiesto alla finestra)</translation>
    </message>
    <message>
        <source>the load of %1</source>
        <translation>il caricamento del %1</translation>
    </message>
    <message>
        <source>the save of %1</source>
        <translation>il salvataggio del %1</translation>
    </message>
    <message>
        <source>the calibration</source>
        <translation>la calibrazione</translation>
    </message>
    <message>
        <source>the centring</source>
        <translation>la centratura</translation>
    </message>
    <message>
        <source>the window answered %1 with no JSON object</source>
        <translation>la finestra ha risposto per %1 senza un oggetto JSON</translation>
    </message>
    <message>
        <source>the window answered %1 with a record that is not valid: %2</source>
        <translation>la finestra ha risposto per %1 con un record non valido: %2</translation>
    </message>
    <message>
        <source>the read of %1</source>
        <translation>la lettura del %1</translation>
    </message>
    <message>
        <source>the write of %1</source>
        <translation>la scrittura del %1</translation>
    </message>
    <message>
        <source>the write of the hardware settings</source>
        <translation>la scrittura delle impostazioni hardware</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>il backup</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; nessun file di backup è stato scritto.</translation>
    </message>
    <message>
        <source>the restore</source>
        <translation>il ripristino</translation>
    </message>
    <message>
        <source>the force-feedback node</source>
        <translation>il nodo force feedback</translation>
    </message>
    <message>
        <source>the play of %1</source>
        <translation>la riproduzione di %1</translation>
    </message>
    <message>
        <source>the force-feedback check</source>
        <translation>la verifica del force feedback</translation>
    </message>
    <message>
        <source>no wheel base found (no HID device with vendor ID 0x%1)</source>
        <translation>nessuna base trovata (nessun dispositivo HID con ID produttore 0x%1)</translation>
    </message>
    <message>
        <source>Replace the five profiles and the hardware settings of the wheel base with %1? [y/N] </source>
        <translation>Sostituire i cinque profili e le impostazioni hardware della base con %1? [y/N] </translation>
    </message>
    <message>
        <source>cannot apply the profile: %1</source>
        <translation>impossibile applicare il profilo: %1</translation>
    </message>
    <message>
        <source>the wheel base holds %1</source>
        <translation>la base contiene %1</translation>
    </message>
    <message>
        <source>the wheel base did not answer %1 within %2 ms</source>
        <translation>la base non ha risposto entro %2 ms per %1</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Backup dei cinque profili e delle impostazioni hardware eseguito in %1.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>I cinque profili e le impostazioni hardware sono stati ripristinati.</translation>
    </message>
</context>
<context>
    <name>karvo::DebugPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Current Pos</source>
        <translation>Pos. attuale</translation>
    </message>
    <message>
        <source>Max Pos</source>
        <translation>Pos. max</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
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
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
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
        <translation>Valori calcolati</translation>
    </message>
    <message>
        <source>Total Force</source>
        <translation>Forza totale</translation>
    </message>
    <message>
        <source>Total Force Gain</source>
        <translation>Guadagno forza totale</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Forza di fine corsa</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Forza utente</translation>
    </message>
    <message>
        <source>Biquad</source>
        <translation>Biquadratico</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Forza costante</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Forza molla</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Forza di smorzamento</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Forza d&apos;inerzia</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Forza d&apos;attrito</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Forza onda quadra</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Forza onda triangolare</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Forza sinusoide</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Forza sega asc.</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Forza sega disc.</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Forza rampa</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Registra su file</translation>
    </message>
    <message>
        <source>Log records to the debug log file</source>
        <translation>Scrivi i record nel file di debug</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>File del registro di debug</translation>
    </message>
    <message>
        <source>Choose debug log file</source>
        <translation>Scegli il file del registro di debug</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>Regis&amp;tro</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Registro di sistema</translation>
    </message>
</context>
<context>
    <name>karvo::DialogPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>avviso</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>saltato</translation>
    </message>
    <message>
        <source>To do first (%1): %2</source>
        <translation>Da fare per prima cosa (%1): %2</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nulla impedisce l&apos;uso della base.</translation>
    </message>
    <message>
        <source>doctor checks the machine for the real wheel base; the simulated one needs no setup</source>
        <translation>doctor verifica il computer per la base reale; quella simulata non richiede configurazione</translation>
    </message>
    <message>
        <source>Nothing to install: the device access rule is not what keeps the wheel base from being used.</source>
        <translation>Niente da installare: non è la regola di accesso al dispositivo a impedire l&apos;uso della base.</translation>
    </message>
    <message>
        <source>Device access rule installed; checking again.</source>
        <translation>Regola di accesso al dispositivo installata; nuova verifica.</translation>
    </message>
</context>
<context>
    <name>karvo::EffectVerdict</name>
    <message>
        <source>reached the base: peak %1 at %2 ms</source>
        <translation>ha raggiunto la base: picco %1 a %2 ms</translation>
    </message>
    <message>
        <source>the kernel took it but the base rendered nothing</source>
        <translation>il kernel l&apos;ha accettato ma la base non ha reso nulla</translation>
    </message>
    <message>
        <source>reached the base with the wrong sign: peak %1 at %2 ms</source>
        <translation>ha raggiunto la base con il segno sbagliato: picco %1 a %2 ms</translation>
    </message>
    <message>
        <source>reached the base late: first at %1 ms, peak %2</source>
        <translation>ha raggiunto la base in ritardo: prima a %1 ms, picco %2</translation>
    </message>
    <message>
        <source>the driver does not offer this effect</source>
        <translation>il driver non offre questo effetto</translation>
    </message>
    <message>
        <source>the device node cannot be opened (access)</source>
        <translation>impossibile aprire il nodo del dispositivo (accesso)</translation>
    </message>
    <message>
        <source>the active profile&apos;s gain for this effect is 0 %</source>
        <translation>il guadagno del profilo attivo per questo effetto è 0 %</translation>
    </message>
    <message>
        <source>the wheel did not turn</source>
        <translation>il volante non ha girato</translation>
    </message>
    <message>
        <source>busy: the base is rendering other forces (a game?)</source>
        <translation>occupata: la base sta rendendo altre forze (un gioco?)</translation>
    </message>
    <message>
        <source>the kernel refused it: %1</source>
        <translation>il kernel l&apos;ha rifiutato: %1</translation>
    </message>
    <message>
        <source>stopped before it was judged</source>
        <translation>fermato prima di essere valutato</translation>
    </message>
</context>
<context>
    <name>karvo::EnvelopePlot</name>
    <message>
        <source>%1 off</source>
        <translation>%1 nascosto</translation>
    </message>
    <message>
        <source>%1 over the last %2 s: %3</source>
        <translation>%1 negli ultimi %2 s: %3</translation>
    </message>
</context>
<context>
    <name>karvo::FfbPlot</name>
    <message>
        <source>Force plot</source>
        <translation>Grafico della forza</translation>
    </message>
    <message>
        <source>The force the wheel base rendered beside the force sent</source>
        <translation>La forza resa dalla base accanto alla forza inviata</translation>
    </message>
    <message>
        <source>play</source>
        <comment>the moment an effect starts, under the plot&apos;s time axis</comment>
        <translation>avvio</translation>
    </message>
</context>
<context>
    <name>karvo::FfbReport</name>
    <message>
        <source>Nothing was checked.</source>
        <translation>Non è stato verificato nulla.</translation>
    </message>
    <message>
        <source>The wheel base&apos;s joystick offers no force feedback: %1.</source>
        <translation>Il joystick della base non offre force feedback: %1.</translation>
    </message>
    <message>
        <source>Every offered effect reached the base (%1 of %1).</source>
        <translation>Ogni effetto offerto ha raggiunto la base (%1 su %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n offered effects reached the base; %2: %3.</source>
        <translation>
            <numerusform>%1 di %n effetto offerto ha raggiunto la base; %2: %3.</numerusform>
            <numerusform>%1 di %n effetti offerti hanno raggiunto la base; %2: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::FfbTestDialog</name>
    <message>
        <source>Constant</source>
        <translation>Costante</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Molla</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Smorzamento</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inerzia</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Attrito</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Onda quadra</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Onda triangolare</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinusoide</translation>
    </message>
    <message>
        <source>Saw Up</source>
        <translation>Sega ascendente</translation>
    </message>
    <message>
        <source>Saw Down</source>
        <translation>Sega discendente</translation>
    </message>
    <message>
        <source>Test Force Feedback</source>
        <translation>Prova force feedback</translation>
    </message>
    <message>
        <source>The wheel will move. Keep your hands clear of the wheel, or hold it firmly, before an effect plays. Stop or Escape ends every effect at once.</source>
        <translation>Il volante si muoverà. Tieni le mani lontane dal volante, o tienilo saldamente, prima che parta un effetto. Ferma o Esc interrompe subito ogni effetto.</translation>
    </message>
    <message>
        <source>My &amp;hands are clear of the wheel, or on it</source>
        <translation>Le mie &amp;mani sono lontane dal volante, o sopra</translation>
    </message>
    <message>
        <source>Hands clear of the wheel or on it</source>
        <translation>Mani lontane dal volante o sopra</translation>
    </message>
    <message>
        <source>Strength cap</source>
        <translation>Limite di forza</translation>
    </message>
    <message>
        <source>&amp;Strength cap:</source>
        <translation>&amp;Limite di forza:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Riproduci %1</translation>
    </message>
    <message>
        <source>%1 verdict</source>
        <translation>Esito %1</translation>
    </message>
    <message>
        <source>Overall verdict</source>
        <translation>Esito complessivo</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Verifica &amp;tutti</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>Stop every effect</source>
        <translation>Ferma ogni effetto</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>Salva &amp;rapporto…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 (%2), driver %3, kernel %4</source>
        <translation>%1 (%2), driver %3, kernel %4</translation>
    </message>
    <message>
        <source>playing…</source>
        <translation>in riproduzione…</translation>
    </message>
    <message>
        <source>Playing: %1 (blue: rendered, orange: sent)</source>
        <translation>In riproduzione: %1 (blu: reso, arancione: inviato)</translation>
    </message>
    <message>
        <source>Blue: rendered, orange: sent</source>
        <translation>Blu: reso, arancione: inviato</translation>
    </message>
    <message>
        <source>Save Force Feedback Report</source>
        <translation>Salva rapporto force feedback</translation>
    </message>
    <message>
        <source>Reports (*.json);;All files (*)</source>
        <translation>Rapporti (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Impossibile salvare il rapporto in %1: %2</translation>
    </message>
</context>
<context>
    <name>karvo::FieldRanges</name>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (%3)</source>
        <translation>%1: %2 è fuori intervallo (%3)</translation>
    </message>
</context>
<context>
    <name>karvo::FileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
</context>
<context>
    <name>karvo::GameRuleDialog</name>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Executable name</source>
        <translation>Nome dell&apos;eseguibile</translation>
    </message>
    <message>
        <source>rally.exe</source>
        <translation>rally.exe</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID app di Steam</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profilo 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profilo 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profilo 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profilo 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profilo 5</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>The Steam app ID must be a number from 1 to 4294967295.</source>
        <translation>L&apos;ID app di Steam deve essere un numero da 1 a 4294967295.</translation>
    </message>
    <message>
        <source>Give the game&apos;s executable name.</source>
        <translation>Indica il nome dell&apos;eseguibile del gioco.</translation>
    </message>
    <message>
        <source>Another rule is named &quot;%1&quot;.</source>
        <translation>Un&apos;altra regola si chiama già «%1».</translation>
    </message>
</context>
<context>
    <name>karvo::GameRules</name>
    <message>
        <source>Steam app %1</source>
        <translation>app Steam %1</translation>
    </message>
    <message>
        <source>executable %1</source>
        <translation>eseguibile %1</translation>
    </message>
    <message>
        <source>the rule &quot;%1&quot; already recognises %2</source>
        <translation>la regola «%1» riconosce già %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>il nome è vuoto</translation>
    </message>
    <message>
        <source>the name starts or ends with a space</source>
        <translation>il nome inizia o finisce con uno spazio</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>il nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>give either an executable name or a Steam app ID</source>
        <translation>indica il nome di un eseguibile oppure un ID app Steam</translation>
    </message>
    <message>
        <source>the executable must be a file name, not a path</source>
        <translation>l&apos;eseguibile deve essere un nome di file, non un percorso</translation>
    </message>
    <message>
        <source>the executable name is empty</source>
        <translation>il nome dell&apos;eseguibile è vuoto</translation>
    </message>
    <message>
        <source>the executable name contains a control character</source>
        <translation>il nome dell&apos;eseguibile contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>the profile must be 1 to 5</source>
        <translation>il profilo deve essere da 1 a 5</translation>
    </message>
    <message numerus="yes">
        <source>the name is longer than %n characters</source>
        <translation>
            <numerusform>il nome supera %n carattere</numerusform>
            <numerusform>il nome supera i %n caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::GamesController</name>
    <message>
        <source>The rule &quot;%1&quot; was not stored: %2.</source>
        <translation>La regola «%1» non è stata salvata: %2.</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Aggiungi gioco</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Modifica gioco</translation>
    </message>
</context>
<context>
    <name>karvo::GamesPage</name>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Cambia profilo quando un gioco inizia e finisce</translation>
    </message>
    <message>
        <source>&amp;Profile when no game runs</source>
        <translation>&amp;Profilo senza gioco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profilo 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profilo 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profilo 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profilo 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profilo 5</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Profilo senza gioco</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>Rego&amp;le</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Regole dei giochi</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Recognised by</source>
        <translation>Riconosciuto da</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>No game has a profile yet. Start a game and press &quot;Add Running Game…&quot; to pick it from what runs, or press &quot;Add Game…&quot; to name it by its Steam app ID or its executable.</source>
        <translation>Nessun gioco ha ancora un profilo. Avvia un gioco e sceglilo con «Gioco in esecuzione…», oppure indicalo con «Aggiungi gioco…» tramite l&apos;ID app di Steam o l&apos;eseguibile.</translation>
    </message>
    <message>
        <source>Add Game…</source>
        <translation>Aggiungi gioco…</translation>
    </message>
    <message>
        <source>Add game rule</source>
        <translation>Aggiungi regola di gioco</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Edit game rule</source>
        <translation>Modifica regola di gioco</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove game rule</source>
        <translation>Rimuovi regola di gioco</translation>
    </message>
    <message>
        <source>Add Running Game…</source>
        <translation>Gioco in esecuzione…</translation>
    </message>
    <message>
        <source>Add running game</source>
        <translation>Aggiungi gioco in esecuzione</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profilo %1</translation>
    </message>
    <message>
        <source>Rules are kept in %1</source>
        <translation>Le regole sono in %1</translation>
    </message>
    <message>
        <source>The rules file cannot be used, so the rules shown stay in effect and cannot be changed here until it is fixed or removed: %1</source>
        <translation>Il file delle regole non è utilizzabile: le regole mostrate restano in vigore e non si possono cambiare qui finché non viene corretto o rimosso: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
</context>
<context>
    <name>karvo::GraphsPage</name>
    <message>
        <source>Effect Forces</source>
        <translation>Forze degli effetti</translation>
    </message>
    <message>
        <source>Effect forces plot</source>
        <translation>Grafico delle forze degli effetti</translation>
    </message>
    <message>
        <source>Calculated Parameters</source>
        <translation>Valori calcolati</translation>
    </message>
    <message>
        <source>Calculated parameters plot</source>
        <translation>Grafico dei valori calcolati</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Volante</translation>
    </message>
    <message>
        <source>Wheel position plot</source>
        <translation>Grafico della posizione del volante</translation>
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
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Clipping</translation>
    </message>
    <message>
        <source>Share of the last 10 s at or above the threshold</source>
        <translation>Quota degli ultimi 10 s alla soglia o sopra</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Immagine salvata in %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Graphs exported to %1</source>
        <translation>Grafici esportati in %1</translation>
    </message>
</context>
<context>
    <name>karvo::GuideController</name>
    <message>
        <source>This copy runs on the simulated wheel base; the check is about a real one on this computer.</source>
        <translation>Questa copia usa la base simulata; la verifica riguarda una base reale su questo computer.</translation>
    </message>
    <message>
        <source>The simulated wheel base could not be started: %1</source>
        <translation>Impossibile avviare la base simulata: %1</translation>
    </message>
    <message>
        <source>Starting a copy with the simulated wheel base</source>
        <translation>Avvio di una copia con la base simulata</translation>
    </message>
</context>
<context>
    <name>karvo::HardwarePage</name>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Applica impostazioni hardware</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Salva impostazioni hardware</translation>
    </message>
    <message>
        <source>Stores the hardware settings on the wheel base</source>
        <translation>Salva le impostazioni hardware sulla base</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Invia le impostazioni di questa pagina alla base</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>PWM mode</source>
        <translation>Modalità PWM</translation>
    </message>
    <message>
        <source>PWM frequency</source>
        <translation>Frequenza PWM</translation>
    </message>
    <message>
        <source>M&amp;ode</source>
        <translation>M&amp;odalità</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>Fre&amp;quenza</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Encoder pulses per revolution</source>
        <translation>Impulsi dell&apos;encoder per giro</translation>
    </message>
    <message>
        <source>&amp;PPR</source>
        <translation>&amp;PPR</translation>
    </message>
    <message>
        <source>Absolute Encoder</source>
        <translation>Encoder assoluto</translation>
    </message>
    <message>
        <source>Use Z Index</source>
        <translation>Usa indice Z</translation>
    </message>
    <message>
        <source>Reverse Encoder</source>
        <translation>Inverti encoder</translation>
    </message>
    <message>
        <source>PID Controller</source>
        <translation>Controllore PID</translation>
    </message>
    <message>
        <source>PID mode</source>
        <translation>Modalità del PID</translation>
    </message>
    <message>
        <source>PID direction</source>
        <translation>Direzione del PID</translation>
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
        <translation>Tempo di campionamento del PID in millisecondi</translation>
    </message>
    <message>
        <source>Mod&amp;e</source>
        <translation>Moda&amp;lità</translation>
    </message>
    <message>
        <source>Di&amp;rection</source>
        <translation>Dire&amp;zione</translation>
    </message>
    <message>
        <source>Sample &amp;Time (ms)</source>
        <translation>&amp;Tempo di camp. (ms)</translation>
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
        <translation>&amp;Joystick</translation>
    </message>
    <message>
        <source>xAxis Min.</source>
        <translation>Asse x min</translation>
    </message>
    <message>
        <source>X axis minimum</source>
        <translation>Asse X minimo</translation>
    </message>
    <message>
        <source>xAxis Max.</source>
        <translation>Asse x max</translation>
    </message>
    <message>
        <source>X axis maximum</source>
        <translation>Asse X massimo</translation>
    </message>
    <message>
        <source>yAxis Min.</source>
        <translation>Asse y min</translation>
    </message>
    <message>
        <source>Y axis minimum</source>
        <translation>Asse Y minimo</translation>
    </message>
    <message>
        <source>yAxis Max.</source>
        <translation>Asse y max</translation>
    </message>
    <message>
        <source>Y axis maximum</source>
        <translation>Asse Y massimo</translation>
    </message>
    <message>
        <source>zAxis Min.</source>
        <translation>Asse z min</translation>
    </message>
    <message>
        <source>Z axis minimum</source>
        <translation>Asse Z minimo</translation>
    </message>
    <message>
        <source>zAxis Max.</source>
        <translation>Asse z max</translation>
    </message>
    <message>
        <source>Z axis maximum</source>
        <translation>Asse Z massimo</translation>
    </message>
    <message>
        <source>rxAxis Min.</source>
        <translation>Asse rx min</translation>
    </message>
    <message>
        <source>X rotation axis minimum</source>
        <translation>Asse di rotazione X minimo</translation>
    </message>
    <message>
        <source>rxAxis Max.</source>
        <translation>Asse rx max</translation>
    </message>
    <message>
        <source>X rotation axis maximum</source>
        <translation>Asse di rotazione X massimo</translation>
    </message>
    <message>
        <source>ryAxis Min.</source>
        <translation>Asse ry min</translation>
    </message>
    <message>
        <source>Y rotation axis minimum</source>
        <translation>Asse di rotazione Y minimo</translation>
    </message>
    <message>
        <source>ryAxis Max.</source>
        <translation>Asse ry max</translation>
    </message>
    <message>
        <source>Y rotation axis maximum</source>
        <translation>Asse di rotazione Y massimo</translation>
    </message>
    <message>
        <source>rzAxis Min.</source>
        <translation>Asse rz min</translation>
    </message>
    <message>
        <source>Z rotation axis minimum</source>
        <translation>Asse di rotazione Z minimo</translation>
    </message>
    <message>
        <source>rzAxis Max.</source>
        <translation>Asse rz max</translation>
    </message>
    <message>
        <source>Z rotation axis maximum</source>
        <translation>Asse di rotazione Z massimo</translation>
    </message>
    <message>
        <source>motor.%1: no entry is selected (%2)</source>
        <translation>motor.%1: nessuna voce selezionata (%2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>PWM +/- (H-Bridge)</source>
        <translation>PWM +/- (ponte H)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Diretta</translation>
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
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source># Help

The user guide is missing from this build.</source>
        <translation># Guida

In questa build manca la guida utente.</translation>
    </message>
</context>
<context>
    <name>karvo::JsonReader</name>
    <message>
        <source>missing field</source>
        <translation>campo mancante</translation>
    </message>
    <message>
        <source>unknown field</source>
        <translation>campo sconosciuto</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 è fuori intervallo (da %2 a %3)</translation>
    </message>
</context>
<context>
    <name>karvo::KarvoWheelCli</name>
    <message>
        <source>Usage: karvo-wheel [OPTIONS] %1</source>
        <translation>Uso: karvo-wheel [OPZIONI] %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace richiede un nome di file</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a time-out in milliseconds (1 to %2)</source>
        <translation>--timeout: &apos;%1&apos; non è un tempo di attesa in millisecondi (da 1 a %2)</translation>
    </message>
    <message>
        <source>--lang: unknown language &apos;%1&apos; (use %2)</source>
        <translation>--lang: lingua sconosciuta &apos;%1&apos; (usare %2)</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace richiede --simulate</translation>
    </message>
    <message>
        <source>Configures the Karvo wheel base from the command line.</source>
        <translation>Configura la base Karvo dalla riga di comando.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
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
        <translation>Opzioni:
  --simulate          usa la base simulata (tramite una finestra avviata con --simulate)
  --direct            invia direttamente alla base, mai tramite la finestra
  --trace FILE        con --simulate: aggiungi ogni report del protocollo a FILE (il
                      collegamento proprio del programma: implica --direct)
  --json              output leggibile dalla macchina su stdout
  --timeout MS        l&apos;attesa più lunga per una risposta (predefinita 2000)
  --verbose           ogni riga di stato e di registro su stderr
  --lang CODE         la lingua dei testi: %1
  -h, --help          questo testo; con un comando, la guida del comando
  --version           la versione del programma</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 the device did not answer in time, refused, a write failed,
or a confirmation was declined; 2 usage error or invalid input file;
3 no wheel base found; 4 found but not accessible; 5 another program holds the wheel base.
See karvo-wheel(1).</source>
        <translation>Codici di uscita: 0 fatto; 1 il dispositivo non ha risposto in tempo, ha rifiutato, una scrittura è fallita
o una conferma è stata negata; 2 errore d&apos;uso o file di ingresso non valido;
3 nessuna base trovata; 4 trovata ma non accessibile; 5 un altro programma tiene la base.
Vedi karvo-wheel(1).</translation>
    </message>
    <message>
        <source>no command given; see karvo-wheel --help</source>
        <translation>nessun comando indicato; vedi karvo-wheel --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see karvo-wheel --help</source>
        <translation>comando sconosciuto &apos;%1&apos;; vedi karvo-wheel --help</translation>
    </message>
</context>
<context>
    <name>karvo::LogText</name>
    <message>
        <source>play %1</source>
        <translation>riproduzione di %1</translation>
    </message>
    <message>
        <source>check of every effect type</source>
        <translation>verifica di tutti i tipi di effetto</translation>
    </message>
    <message>
        <source>Force feedback: %1 at %2 % asked over the bus by %3</source>
        <translation>Force feedback: %1 al %2 % richiesto tramite il bus da %3</translation>
    </message>
    <message>
        <source>Force feedback (asked over the bus): %1</source>
        <translation>Force feedback (richiesto tramite il bus): %1</translation>
    </message>
    <message>
        <source>Not on the session bus (%1): the command line opens the wheel base itself.</source>
        <translation>Non presente sul bus di sessione (%1): la riga di comando apre la base da sola.</translation>
    </message>
    <message>
        <source>Exported the Base page to %1</source>
        <translation>Pagina «Base» esportata in %1</translation>
    </message>
    <message>
        <source>Imported profile &quot;%1&quot; into the Base page; Apply or Save sends it to the wheel base</source>
        <translation>Profilo «%1» importato nella pagina «Base»; «Applica» o «Salva» lo invia alla base</translation>
    </message>
    <message>
        <source>Device access rule installed.</source>
        <translation>Regola di accesso al dispositivo installata.</translation>
    </message>
    <message>
        <source>Profile %1 loaded; unapplied changes dropped: %2.</source>
        <translation>Profilo %1 caricato; modifiche non applicate scartate: %2.</translation>
    </message>
    <message>
        <source>The restored profile replaced unapplied changes: %1.</source>
        <translation>Il profilo ripristinato ha sostituito modifiche non applicate: %1.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened for reading and writing. Install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d (see the README), then plug the wheel base in again.</source>
        <translation>Impossibile aprire la base in lettura e scrittura. Installare la regola udev 70-karvo-wheel.rules in /etc/udev/rules.d (vedere il README), poi ricollegare la base.</translation>
    </message>
    <message>
        <source>Device found and connected.</source>
        <translation>Dispositivo trovato e connesso.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>la base è in uso da %1</translation>
    </message>
    <message>
        <source>Power events are not followed: no system bus</source>
        <translation>Gli eventi di alimentazione non vengono seguiti: nessun bus di sistema</translation>
    </message>
    <message>
        <source>Windows is asking for hibernate Mode</source>
        <translation>Windows richiede la modalità di ibernazione</translation>
    </message>
    <message>
        <source>Windows is asking for standby Mode</source>
        <translation>Windows richiede la modalità di standby</translation>
    </message>
    <message>
        <source>Windows is denied to go to hibernate mode</source>
        <translation>A Windows è negata la modalità di ibernazione</translation>
    </message>
    <message>
        <source> Windows is denied to go to standby mode</source>
        <translation> A Windows è negata la modalità di standby</translation>
    </message>
    <message>
        <source>Windows is going to hibernate</source>
        <translation>Windows sta per andare in ibernazione</translation>
    </message>
    <message>
        <source>Windows is going to standby</source>
        <translation>Windows sta per andare in standby</translation>
    </message>
    <message>
        <source>Windows has resumed from critical hibernate mode</source>
        <translation>Windows ha ripreso dall&apos;ibernazione critica</translation>
    </message>
    <message>
        <source>Windows has resumed from hibernate mode</source>
        <translation>Windows ha ripreso dall&apos;ibernazione</translation>
    </message>
    <message>
        <source>Windows has resumed from standby mode</source>
        <translation>Windows ha ripreso dallo standby</translation>
    </message>
    <message>
        <source>Windows has resumed to handle an automatic event</source>
        <translation>Windows ha ripreso per gestire un evento automatico</translation>
    </message>
    <message>
        <source>### !!! This event is not handled! !!! ### ID: %1</source>
        <translation>### !!! Questo evento non è gestito! !!! ### ID: %1</translation>
    </message>
    <message>
        <source> Received WMPOWERBROADCAST Id: %1</source>
        <translation> WMPOWERBROADCAST ricevuto, ID: %1</translation>
    </message>
    <message>
        <source>Disconnecting from device.</source>
        <translation>Disconnessione dal dispositivo.</translation>
    </message>
    <message>
        <source>Re-connecting with device.</source>
        <translation>Riconnessione al dispositivo.</translation>
    </message>
    <message>
        <source> Windows is requesting shutdown mode</source>
        <translation> Windows richiede lo spegnimento</translation>
    </message>
    <message>
        <source> Windows shutdown mode executed</source>
        <translation> Spegnimento di Windows eseguito</translation>
    </message>
    <message>
        <source>%1 is not accessible</source>
        <translation>%1 non è accessibile</translation>
    </message>
    <message>
        <source>Device not accessible</source>
        <translation>Dispositivo non accessibile</translation>
    </message>
    <message>
        <source>[%1]Failed to send data to device</source>
        <translation>[%1]Invio dei dati al dispositivo non riuscito</translation>
    </message>
    <message>
        <source>Failed to send data to device</source>
        <translation>Invio dei dati al dispositivo non riuscito</translation>
    </message>
    <message>
        <source>Device not ready</source>
        <translation>Dispositivo non pronto</translation>
    </message>
    <message>
        <source>FW Version: %1</source>
        <translation>Versione FW: %1</translation>
    </message>
    <message>
        <source>Profile %1 loaded.</source>
        <translation>Profilo %1 caricato.</translation>
    </message>
    <message>
        <source>Profile %1 saved on the wheel base.</source>
        <translation>Profilo %1 salvato sulla base.</translation>
    </message>
    <message>
        <source>Nothing loaded: %1.</source>
        <translation>Nulla è stato caricato: %1.</translation>
    </message>
    <message>
        <source>Nothing saved: %1.</source>
        <translation>Nulla è stato salvato: %1.</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2</source>
        <translation>Il profilo %1 non è stato caricato: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2</source>
        <translation>Il profilo %1 non è stato salvato: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2.</source>
        <translation>Il profilo %1 non è stato caricato: %2.</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2.</source>
        <translation>Il profilo %1 non è stato salvato: %2.</translation>
    </message>
    <message>
        <source>the wheel base refused it (status %1)</source>
        <translation>la base lo ha rifiutato (stato %1)</translation>
    </message>
    <message>
        <source>no wheel base is connected</source>
        <translation>nessuna base collegata</translation>
    </message>
    <message>
        <source>Applying profile configuration</source>
        <translation>Applicazione della configurazione del profilo</translation>
    </message>
    <message>
        <source>%1 was not carried out: %2</source>
        <translation>%1 non è stato eseguito: %2</translation>
    </message>
    <message>
        <source>the wheel base cannot be opened for reading and writing</source>
        <translation>impossibile aprire la base in lettura e scrittura</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing saved</source>
        <translation>Nulla è stato salvato</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Nulla è stato caricato</translation>
    </message>
    <message>
        <source>Profile %1 applied to the wheel base.</source>
        <translation>Profilo %1 applicato alla base.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Nothing applied</source>
        <translation>Nulla è stato applicato</translation>
    </message>
    <message>
        <source>Hardware settings read from the wheel base.</source>
        <translation>Impostazioni hardware lette dalla base.</translation>
    </message>
    <message>
        <source>Read hardware settings</source>
        <translation>Leggi le impostazioni hardware</translation>
    </message>
    <message>
        <source>Nothing read</source>
        <translation>Nulla è stato letto</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Applica le impostazioni hardware</translation>
    </message>
    <message>
        <source>Hardware settings applied to the wheel base.</source>
        <translation>Impostazioni hardware applicate alla base.</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Salva le impostazioni hardware</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Nothing calibrated</source>
        <translation>Nulla è stato calibrato</translation>
    </message>
    <message>
        <source>Calibration started on the wheel base.</source>
        <translation>Calibrazione avviata sulla base.</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Nothing centred</source>
        <translation>Nulla è stato centrato</translation>
    </message>
    <message>
        <source>Centring started on the wheel base.</source>
        <translation>Centratura avviata sulla base.</translation>
    </message>
    <message>
        <source>Read firmware version</source>
        <translation>Leggi la versione del firmware</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Ripristina il dispositivo</translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Backup del dispositivo</translation>
    </message>
    <message>
        <source>Nothing restored</source>
        <translation>Nulla è stato ripristinato</translation>
    </message>
    <message>
        <source>Nothing backed up</source>
        <translation>Nessun backup eseguito</translation>
    </message>
    <message>
        <source>%1 stopped: %2; %3.</source>
        <translation>%1 interrotto: %2; %3.</translation>
    </message>
    <message>
        <source>Bus request: %1 from %2</source>
        <translation>Richiesta sul bus: %1 da %2</translation>
    </message>
    <message numerus="yes">
        <source>Bus caller %1 has left: %n waiting requests dropped</source>
        <translation>
            <numerusform>Il chiamante del bus %1 è uscito: %n richiesta in attesa scartata</numerusform>
            <numerusform>Il chiamante del bus %1 è uscito: %n richieste in attesa scartate</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written to the wheel base</source>
        <translation>nulla è stato scritto sulla base</translation>
    </message>
    <message>
        <source>no profile slot was written</source>
        <translation>nessuno slot di profilo è stato scritto</translation>
    </message>
    <message>
        <source>slot %1 written and saved, and the hardware settings</source>
        <translation>slot %1 scritto e salvato, e le impostazioni hardware</translation>
    </message>
    <message>
        <source>slot %1 written and saved</source>
        <translation>slot %1 scritto e salvato</translation>
    </message>
    <message>
        <source>the wheel base answered the save of slot %1 with status %2</source>
        <translation>la base ha risposto al salvataggio dello slot %1 con lo stato %2</translation>
    </message>
    <message>
        <source>the wheel base answered the load of slot %1 with status %2</source>
        <translation>la base ha risposto al caricamento dello slot %1 con lo stato %2</translation>
    </message>
    <message>
        <source>Reading the firmware version</source>
        <translation>Lettura della versione del firmware</translation>
    </message>
    <message>
        <source>Reading profile %1 (slot %2)</source>
        <translation>Lettura del profilo %1 (slot %2)</translation>
    </message>
    <message>
        <source>Reading the hardware settings (slot 11)</source>
        <translation>Lettura delle impostazioni hardware (slot 11)</translation>
    </message>
    <message>
        <source>Loading the selected profile again</source>
        <translation>Ricaricamento del profilo selezionato</translation>
    </message>
    <message>
        <source>The backup holds a value the wheel base may not take: %1; nothing was sent.</source>
        <translation>Il backup contiene un valore che la base non può accettare: %1; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>Writing profile %1 (slot %2)</source>
        <translation>Scrittura del profilo %1 (slot %2)</translation>
    </message>
    <message>
        <source>Writing the hardware settings (slot 11)</source>
        <translation>Scrittura delle impostazioni hardware (slot 11)</translation>
    </message>
    <message>
        <source>Reading back profile %1 (slot %2)</source>
        <translation>Rilettura del profilo %1 (slot %2)</translation>
    </message>
    <message>
        <source>Reading back the hardware settings (slot 11)</source>
        <translation>Rilettura delle impostazioni hardware (slot 11)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup cancelled</source>
        <translation>Backup annullato</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Ripristino annullato</translation>
    </message>
    <message>
        <source>the wheel base did not answer within %1 ms</source>
        <translation>la base non ha risposto entro %1 ms</translation>
    </message>
    <message>
        <source>the wheel base is not connected</source>
        <translation>la base non è collegata</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; non è stato scritto alcun file di backup.</translation>
    </message>
    <message>
        <source>no profile slot was restored</source>
        <translation>nessuno slot di profilo è stato ripristinato</translation>
    </message>
    <message>
        <source>saved, not read back: slot %1</source>
        <translation>salvato, non riletto: slot %1</translation>
    </message>
    <message>
        <source>all profiles and the hardware settings were saved, not read back</source>
        <translation>tutti i profili e le impostazioni hardware sono stati salvati, non riletti</translation>
    </message>
    <message>
        <source>all five profiles were saved, the hardware settings were not</source>
        <translation>tutti e cinque i profili sono stati salvati, le impostazioni hardware no</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>I cinque profili e le impostazioni hardware sono stati ripristinati.</translation>
    </message>
    <message>
        <source>The wheel base kept other values than the backup holds: %1.</source>
        <translation>La base ha mantenuto valori diversi da quelli del backup: %1.</translation>
    </message>
    <message>
        <source>The wheel base holds a value a backup cannot keep: %1; no backup file was written.</source>
        <translation>La base contiene un valore che un backup non può conservare: %1; non è stato scritto alcun file di backup.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings.</source>
        <translation>Backup dei cinque profili e delle impostazioni hardware eseguito.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Backup dei cinque profili e delle impostazioni hardware eseguito in %1.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fatto</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupato</translation>
    </message>
    <message>
        <source>the wheel base went away</source>
        <translation>la base è scomparsa</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>il programma si sta chiudendo</translation>
    </message>
    <message>
        <source>Game started: %1, loading Profile %2</source>
        <translation>Gioco avviato: %1, caricamento del profilo %2</translation>
    </message>
    <message>
        <source>Game ended: %1</source>
        <translation>Gioco terminato: %1</translation>
    </message>
    <message>
        <source>Game ended: %1, loading Profile %2</source>
        <translation>Gioco terminato: %1, caricamento del profilo %2</translation>
    </message>
    <message>
        <source>the hardware settings (slot 11)</source>
        <translation>le impostazioni hardware (slot 11)</translation>
    </message>
    <message>
        <source>profile %1 (slot %2)</source>
        <translation>profilo %1 (slot %2)</translation>
    </message>
    <message>
        <source>%1 written and saved</source>
        <translation>%1 scritto e salvato</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 scritto</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Scrittura di %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Salvataggio di %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Lettura annullata</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>Scrittura annullata</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; nothing was written.</source>
        <translation>%1; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1; the records were written, not saved.</source>
        <translation>%1; i record sono stati scritti, non salvati.</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>%1 letto.</translation>
    </message>
    <message>
        <source>Wrote %1 and saved it.</source>
        <translation>%1 scritto e salvato.</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>%1 scritto.</translation>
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
        <translation>Hard&amp;ware</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debug</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>G&amp;rafici</translation>
    </message>
    <message>
        <source>Ga&amp;mes</source>
        <translation>Gioch&amp;i</translation>
    </message>
    <message>
        <source>The steering angle selected with &quot;+&quot; and &quot;-&quot; on the Base page; it reaches the wheel base with the next &quot;Apply&quot;</source>
        <translation>L&apos;angolo di sterzata scelto con «+» e «-» nella pagina Base; arriva alla base con il prossimo «Applica»</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Export Profile…</source>
        <translation>Esporta profilo…</translation>
    </message>
    <message>
        <source>Import Profile…</source>
        <translation>Importa profilo…</translation>
    </message>
    <message>
        <source>Back Up Device…</source>
        <translation>Backup del dispositivo…</translation>
    </message>
    <message>
        <source>Restore Device…</source>
        <translation>Ripristina dispositivo…</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configurazione</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Avvia con il desktop</translation>
    </message>
    <message>
        <source>Install Device Access Rule…</source>
        <translation>Installa regola di accesso al dispositivo…</translation>
    </message>
    <message>
        <source>Test &amp;Force Feedback…</source>
        <translation>Prova &amp;force feedback…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferenze</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Check &amp;Setup…</source>
        <translation>&amp;Verifica configurazione…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Device Access Rule Installed…</source>
        <translation>Regola di accesso al dispositivo installata…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessa</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnessa</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sel.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>karvo::NoBasePanel</name>
    <message>
        <source>No wheel base</source>
        <translation>Nessuna base</translation>
    </message>
    <message>
        <source>Check Setup…</source>
        <translation>Verifica configurazione…</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Verifica configurazione</translation>
    </message>
    <message>
        <source>Checks the setup in order and names the first problem with what to do</source>
        <translation>Verifica la configurazione in ordine e indica il primo problema con cosa fare</translation>
    </message>
    <message>
        <source>Try the Simulated Wheel Base</source>
        <translation>Prova la base simulata</translation>
    </message>
    <message>
        <source>Starts a second copy of the program with a simulated wheel base</source>
        <translation>Avvia una seconda copia del programma con una base simulata</translation>
    </message>
    <message>
        <source>No wheel base found</source>
        <translation>Nessuna base trovata</translation>
    </message>
    <message>
        <source>Check that it is plugged in by USB and switched on: the program finds it by itself.</source>
        <translation>Collegata via USB e accesa? Il programma la trova da solo.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened</source>
        <translation>Impossibile aprire la base</translation>
    </message>
    <message>
        <source>This user may not read and write it: &quot;Check Setup…&quot; says why and what to do.</source>
        <translation>Questo utente non può leggerla né scriverla: «Verifica configurazione…» dice perché e cosa fare.</translation>
    </message>
</context>
<context>
    <name>karvo::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Avvia con il desktop</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Numbers and times follow the system&apos;s regional settings</source>
        <translation>Numeri e orari seguono le impostazioni regionali del sistema</translation>
    </message>
    <message>
        <source>Also Setup → Themes</source>
        <translation>Anche in Configurazione → Temi</translation>
    </message>
    <message>
        <source>Also Setup → Start with the Desktop; starts hidden in the tray</source>
        <translation>Anche in Configurazione → Avvia con il desktop; parte nascosto nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Registro di debug</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Registra su file</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>File del registro di debug</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Also on the Debug page; a relative name is in the working folder</source>
        <translation>Anche nella pagina «Debug»; un nome relativo è nella cartella di lavoro</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Switch profiles per game</source>
        <translation>Cambia profilo per gioco</translation>
    </message>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Cambia profilo quando un gioco inizia e finisce</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Profilo senza gioco</translation>
    </message>
    <message>
        <source>Also on the Games page, with the rules for each game</source>
        <translation>Anche nella pagina «Giochi», con le regole per ogni gioco</translation>
    </message>
</context>
<context>
    <name>karvo::RecordJson</name>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 è fuori intervallo (%2)</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 supera l&apos;intervallo di un float a 32 bit</translation>
    </message>
</context>
<context>
    <name>karvo::RunningGamesDialog</name>
    <message>
        <source>Add Running Game</source>
        <translation>Aggiungi gioco in esecuzione</translation>
    </message>
    <message>
        <source>Start the game, then pick it here.</source>
        <translation>Avvia il gioco, poi sceglilo qui.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Also list the desktop&apos;s helpers, the Windows compatibility layer&apos;s services and the Steam client&apos;s helpers.</source>
        <translation>Elenca anche i programmi di supporto del desktop, i servizi del livello di compatibilità Windows e i programmi di supporto del client Steam.</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Eseguibile</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID app di Steam</translation>
    </message>
    <message>
        <source>Process name</source>
        <translation>Nome del processo</translation>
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
        <translation>Base su USB</translation>
    </message>
    <message>
        <source>HID interface and device node</source>
        <translation>Interfaccia HID e nodo del dispositivo</translation>
    </message>
    <message>
        <source>Access to the device node</source>
        <translation>Accesso al nodo del dispositivo</translation>
    </message>
    <message>
        <source>Free for this program</source>
        <translation>Libera per questo programma</translation>
    </message>
    <message>
        <source>Force feedback for games (event node)</source>
        <translation>Force feedback per i giochi (nodo event)</translation>
    </message>
    <message>
        <source>Power events (logind)</source>
        <translation>Eventi di alimentazione (logind)</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Bus di sessione</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Area di notifica</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Unplug the wheel base and plug it in again.</source>
        <translation>Scollega la base e ricollegala.</translation>
    </message>
    <message>
        <source>The problem above comes first.</source>
        <translation>Prima il problema qui sopra.</translation>
    </message>
    <message>
        <source>Not checked on this system.</source>
        <translation>Non verificato su questo sistema.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>No event node of the wheel base was found (kernel %1).</source>
        <translation>Nessun nodo event della base trovato (kernel %1).</translation>
    </message>
    <message>
        <source>Load the kernel&apos;s evdev driver and plug the wheel base in again; games need its joystick.</source>
        <translation>Carica il driver evdev del kernel e ricollega la base; i giochi hanno bisogno del suo joystick.</translation>
    </message>
    <message>
        <source>none read</source>
        <translation>nessuno letto</translation>
    </message>
    <message>
        <source>driver %1, kernel %2, EV_FF bits %3</source>
        <translation>driver %1, kernel %2, bit EV_FF %3</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non letti</translation>
    </message>
    <message>
        <source>%1 offers no force feedback (%2).</source>
        <translation>%1 non offre force feedback (%2).</translation>
    </message>
    <message>
        <source>The driver bound to the wheel base does not pass force feedback on; games cannot move the wheel.</source>
        <translation>Il driver associato alla base non trasmette il force feedback; i giochi non possono muovere il volante.</translation>
    </message>
    <message>
        <source>Games need the joystick&apos;s access for the user at the seat (udev&apos;s uaccess): log in at the seat, or plug the wheel base in again.</source>
        <translation>I giochi hanno bisogno dell&apos;accesso al joystick per l&apos;utente alla postazione (uaccess di udev): accedi alla postazione o ricollega la base.</translation>
    </message>
    <message>
        <source>%1 offers %2 of 11 effect types; missing: %3 (%4).</source>
        <translation>%1 offre %2 degli 11 tipi di effetto; mancano: %3 (%4).</translation>
    </message>
    <message>
        <source>Games that use the missing effects feel nothing of them.</source>
        <translation>I giochi che usano gli effetti mancanti non li fanno sentire.</translation>
    </message>
    <message>
        <source>%1 offers all 11 effect types (%2).</source>
        <translation>%1 offre tutti gli 11 tipi di effetto (%2).</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (e altri %1)</translation>
    </message>
    <message>
        <source>Not on USB, but a HID device with vendor ID 9999 has the node %1.</source>
        <translation>Non su USB, ma un dispositivo HID con ID produttore 9999 ha il nodo %1.</translation>
    </message>
    <message>
        <source>To try the program without one, press &quot;Try the Simulated Wheel Base&quot;.</source>
        <translation>Per provare il programma senza, premi «Prova la base simulata».</translation>
    </message>
    <message>
        <source>To try the program without one, give it --simulate.</source>
        <translation>Per provare il programma senza, avvialo con --simulate.</translation>
    </message>
    <message>
        <source>No USB device with vendor ID 9999 is present.</source>
        <translation>Nessun dispositivo USB con ID produttore 9999 presente.</translation>
    </message>
    <message>
        <source>Plug the wheel base into the computer (not through an unpowered hub) and switch it on; this check then lists it here as &quot;ID 9999:&quot; and four more digits. </source>
        <translation>Collega la base al computer (non tramite un hub non alimentato) e accendila; questa verifica la elenca poi qui come «ID 9999:» seguito da altre quattro cifre. </translation>
    </message>
    <message>
        <source>The kernel&apos;s USB HID driver is not loaded (missing: %1).</source>
        <translation>Il driver USB HID del kernel non è caricato (manca: %1).</translation>
    </message>
    <message>
        <source>Load the kernel modules, then plug the wheel base in again.</source>
        <translation>Carica i moduli del kernel, poi ricollega la base.</translation>
    </message>
    <message>
        <source>The USB device has no HID interface.</source>
        <translation>Il dispositivo USB non ha interfaccia HID.</translation>
    </message>
    <message>
        <source>The wheel base did not start as a HID device: unplug it, plug it in again and switch it on; try another cable or port. If it stays so, its firmware needs a look.</source>
        <translation>La base non si è avviata come dispositivo HID: scollegala, ricollegala e accendila; prova un altro cavo o porta. Se resta così, il firmware va controllato.</translation>
    </message>
    <message>
        <source>Its HID interface is held by the driver &quot;%1&quot;, not by usbhid.</source>
        <translation>La sua interfaccia HID è tenuta dal driver «%1», non da usbhid.</translation>
    </message>
    <message>
        <source>Another program uses the wheel base through that driver (usbfs is a program using libusb): close it, then plug the wheel base in again.</source>
        <translation>Un altro programma usa la base tramite quel driver (usbfs è un programma che usa libusb): chiudilo, poi ricollega la base.</translation>
    </message>
    <message>
        <source>The kernel&apos;s hidraw driver is not loaded, so the wheel base has no /dev/hidraw node.</source>
        <translation>Il driver hidraw del kernel non è caricato, quindi la base non ha un nodo /dev/hidraw.</translation>
    </message>
    <message>
        <source>Load the module, then plug the wheel base in again.</source>
        <translation>Carica il modulo, poi ricollega la base.</translation>
    </message>
    <message>
        <source>No driver has taken its HID interface.</source>
        <translation>Nessun driver ha preso la sua interfaccia HID.</translation>
    </message>
    <message>
        <source>Load the USB HID driver, then plug the wheel base in again.</source>
        <translation>Carica il driver USB HID, poi ricollega la base.</translation>
    </message>
    <message>
        <source>Its HID interface has no /dev/hidraw node.</source>
        <translation>La sua interfaccia HID non ha un nodo /dev/hidraw.</translation>
    </message>
    <message>
        <source> If the node still does not appear, the kernel log (sudo dmesg) says why.</source>
        <translation> Se il nodo non compare ancora, il registro del kernel (sudo dmesg) dice perché.</translation>
    </message>
    <message>
        <source>%1 can be read and written.</source>
        <translation>%1 può essere letto e scritto.</translation>
    </message>
    <message>
        <source>Its nodes can be read and written.</source>
        <translation>I suoi nodi possono essere letti e scritti.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be opened for reading and writing: </source>
        <translation>%1 (%2) non può essere aperto in lettura e scrittura: </translation>
    </message>
    <message>
        <source>Install the device access rule: it gives the user at the seat access to the wheel base. You are asked for an administrator&apos;s password.</source>
        <translation>Installa la regola di accesso al dispositivo: dà all&apos;utente alla postazione l&apos;accesso alla base. Ti viene chiesta la password dell&apos;amministratore.</translation>
    </message>
    <message>
        <source>the device access rule is not installed.</source>
        <translation>la regola di accesso al dispositivo non è installata.</translation>
    </message>
    <message>
        <source>%1 is not the rule of this version.</source>
        <translation>%1 non è la regola di questa versione.</translation>
    </message>
    <message>
        <source>the rule was installed after the wheel base was plugged in.</source>
        <translation>la regola è stata installata dopo il collegamento della base.</translation>
    </message>
    <message>
        <source> Or apply the rules to the plugged-in device:</source>
        <translation> Oppure applica le regole al dispositivo collegato:</translation>
    </message>
    <message>
        <source>udev has not applied the rule %1 to it.</source>
        <translation>udev non gli ha applicato la regola %1.</translation>
    </message>
    <message>
        <source>Reload udev&apos;s rules and apply them to the device, or restart the computer.</source>
        <translation>Ricarica le regole di udev e applicale al dispositivo, oppure riavvia il computer.</translation>
    </message>
    <message>
        <source>logind cannot be asked who is at the seat (%1).</source>
        <translation>non si può chiedere a logind chi è alla postazione (%1).</translation>
    </message>
    <message>
        <source>you are not in a login session at the seat.</source>
        <translation>non sei in una sessione di accesso alla postazione.</translation>
    </message>
    <message>
        <source>you are logged in remotely, not at the seat.</source>
        <translation>sei collegato da remoto, non alla postazione.</translation>
    </message>
    <message>
        <source>your session has no seat.</source>
        <translation>la tua sessione non ha una postazione.</translation>
    </message>
    <message>
        <source>your session is not the active one at %1.</source>
        <translation>la tua sessione non è quella attiva su %1.</translation>
    </message>
    <message>
        <source>The rule gives access to the user of the active session at the computer&apos;s seat: use the program from the desktop there, or switch to that session.</source>
        <translation>La regola dà accesso all&apos;utente della sessione attiva alla postazione del computer: usa il programma da quel desktop o passa a quella sessione.</translation>
    </message>
    <message>
        <source>it has not been set up again since the rule was installed.</source>
        <translation>non è stato riconfigurato da quando la regola è stata installata.</translation>
    </message>
    <message>
        <source>the user at the seat has not been given access.</source>
        <translation>l&apos;utente alla postazione non ha ricevuto l&apos;accesso.</translation>
    </message>
    <message>
        <source> If that does not help, log out and in again.</source>
        <translation> Se non basta, esci e accedi di nuovo.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un altro programma</translation>
    </message>
    <message>
        <source>another program (pid %1)</source>
        <translation>un altro programma (pid %1)</translation>
    </message>
    <message>
        <source>This program holds the wheel base.</source>
        <translation>Questo programma tiene la base.</translation>
    </message>
    <message>
        <source>The window holds the wheel base (%1); the companion&apos;s commands go through it.</source>
        <translation>La finestra tiene la base (%1); i comandi del programma di supporto passano da essa.</translation>
    </message>
    <message>
        <source>The wheel base is in use by %1.</source>
        <translation>La base è in uso da %1.</translation>
    </message>
    <message>
        <source>Close that program; the wheel base is free as soon as it ends.</source>
        <translation>Chiudi quel programma; la base è libera appena termina.</translation>
    </message>
    <message>
        <source>No other program holds the wheel base.</source>
        <translation>Nessun altro programma tiene la base.</translation>
    </message>
    <message>
        <source>logind answers: suspend, resume and the end of the session are followed.</source>
        <translation>logind risponde: sospensione, ripresa e fine della sessione vengono seguite.</translation>
    </message>
    <message>
        <source>logind cannot be reached (%1): the wheel base is not let go before the computer sleeps.</source>
        <translation>logind non è raggiungibile (%1): la base non viene rilasciata prima della sospensione.</translation>
    </message>
    <message>
        <source>The program finds the wheel base again after a resume by itself. Power events need systemd-logind (or elogind) on the system bus.</source>
        <translation>Il programma ritrova la base da solo dopo una ripresa. Gli eventi di alimentazione richiedono systemd-logind (o elogind) sul bus di sistema.</translation>
    </message>
    <message>
        <source>The session bus answers.</source>
        <translation>Il bus di sessione risponde.</translation>
    </message>
    <message>
        <source>There is no session bus: one window per session, the tray and the companion through the window need it; the companion then uses the wheel base directly.</source>
        <translation>Non c&apos;è un bus di sessione: una finestra per sessione, l&apos;area di notifica e il programma di supporto tramite la finestra ne hanno bisogno; il programma di supporto usa allora la base direttamente.</translation>
    </message>
    <message>
        <source>Start the programs in the desktop session, or give them a bus of their own:</source>
        <translation>Avvia i programmi nella sessione del desktop o dai loro un bus proprio:</translation>
    </message>
    <message>
        <source>There is no session bus.</source>
        <translation>Non c&apos;è un bus di sessione.</translation>
    </message>
    <message>
        <source>The panel has a tray: minimizing hides the window there.</source>
        <translation>Il pannello ha un&apos;area di notifica: riducendo a icona la finestra si nasconde lì.</translation>
    </message>
    <message>
        <source>No tray host (StatusNotifierWatcher) runs: minimizing leaves the window in the task bar.</source>
        <translation>Nessun host dell&apos;area di notifica (StatusNotifierWatcher) in esecuzione: riducendo a icona la finestra resta nella barra delle applicazioni.</translation>
    </message>
    <message>
        <source>Turn on the panel&apos;s tray (status notifier or app indicator support) to hide the window there.</source>
        <translation>Attiva l&apos;area di notifica del pannello (supporto status notifier o app indicator) per nascondervi la finestra.</translation>
    </message>
    <message>
        <source>A notification service answers.</source>
        <translation>Un servizio di notifiche risponde.</translation>
    </message>
    <message>
        <source>No notification service (org.freedesktop.Notifications): messages of the window hidden in the tray are not shown.</source>
        <translation>Nessun servizio di notifiche (org.freedesktop.Notifications): i messaggi della finestra nascosta nell&apos;area di notifica non vengono mostrati.</translation>
    </message>
    <message>
        <source>Start the desktop&apos;s notification service.</source>
        <translation>Avvia il servizio di notifiche del desktop.</translation>
    </message>
    <message>
        <source>%1 is named in sysfs but missing under /dev/input (%2).</source>
        <translation>%1 è indicato in sysfs ma manca in /dev/input (%2).</translation>
    </message>
    <message>
        <source>udev has not made the node yet, or has removed it: plug the wheel base in again.</source>
        <translation>udev non ha ancora creato il nodo, o lo ha rimosso: ricollega la base.</translation>
    </message>
    <message>
        <source>udev&apos;s tags could not be read</source>
        <translation>non è stato possibile leggere i tag di udev</translation>
    </message>
    <message>
        <source>udev tags it uaccess for the user at the seat</source>
        <translation>udev gli assegna il tag uaccess per l&apos;utente alla postazione</translation>
    </message>
    <message>
        <source>udev has not tagged it uaccess</source>
        <translation>udev non gli ha assegnato il tag uaccess</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing by you (%2; %3; %4). </source>
        <translation>Non puoi aprire %1 in lettura e scrittura (%2; %3; %4). </translation>
    </message>
    <message>
        <source>udev takes it for a joystick but gave it no uaccess tag.</source>
        <translation>udev lo considera un joystick ma non gli ha dato il tag uaccess.</translation>
    </message>
    <message>
        <source>udev does not take it for a joystick, so it gives the user at the seat no access to it.</source>
        <translation>udev non lo considera un joystick, quindi non dà accesso all&apos;utente alla postazione.</translation>
    </message>
    <message>
        <source>Plug the wheel base in again; if the node stays untagged, udev&apos;s rules for joysticks do not apply to it (see what udev knows of it):</source>
        <translation>Ricollega la base; se il nodo resta senza tag, le regole di udev per i joystick non si applicano (guarda cosa sa udev di esso):</translation>
    </message>
    <message>
        <source>Games started in the active session at the seat get access; ones started from here do not.</source>
        <translation>I giochi avviati nella sessione attiva alla postazione hanno accesso; quelli avviati da qui no.</translation>
    </message>
    <message>
        <source> You can read and write it (%1; %2).</source>
        <translation> Puoi leggerlo e scriverlo (%1; %2).</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non verificato</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Cosa fare</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Verifica configurazione</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Installs the device access rule, asking for an administrator&apos;s password, then checks again</source>
        <translation>Installa la regola di accesso al dispositivo chiedendo la password dell&apos;amministratore, poi verifica di nuovo</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verifica di nuovo</translation>
    </message>
    <message>
        <source>First problem: %1</source>
        <translation>Primo problema: %1</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nulla impedisce l&apos;uso della base.</translation>
    </message>
    <message>
        <source>No problem found</source>
        <translation>Nessun problema trovato</translation>
    </message>
    <message>
        <source>“Fix” does this for you.</source>
        <translation>«Correggi» lo fa per te.</translation>
    </message>
</context>
<context>
    <name>karvo::TMainForm</name>
    <message>
        <source>&amp;Unplug the Wheel Base</source>
        <translation>&amp;Scollega la base</translation>
    </message>
    <message>
        <source>&amp;Plug In the Wheel Base</source>
        <translation>&amp;Collega la base</translation>
    </message>
    <message>
        <source>Answer &amp;Slowly (%1 s an Answer)</source>
        <translation>Rispondi &amp;lentamente (%1 s per risposta)</translation>
    </message>
    <message>
        <source>Stop &amp;Answering</source>
        <translation>Smetti di ris&amp;pondere</translation>
    </message>
    <message>
        <source>Sim&amp;ulation</source>
        <translation>Si&amp;mulazione</translation>
    </message>
</context>
<context>
    <name>karvo::TelemetryHistory</name>
    <message>
        <source>Total Force</source>
        <translation>Forza totale</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Forza costante</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Forza rampa</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Forza molla</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Forza smorzamento</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Forza inerzia</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Forza attrito</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Forza quadra</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Forza triangolare</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Forza sinusoidale</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Dente di sega su</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Dente di sega giù</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Forza fine corsa</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Forza utente</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angolo (°)</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Asse X</translation>
    </message>
</context>
<context>
    <name>karvo::TrayIcon</name>
    <message>
        <source>%1 (Simulated)</source>
        <translation>%1 (simulata)</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simulata</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>karvo::WindowFieldText</name>
    <message>
        <source>%1% is out of range (0% to %2%)</source>
        <translation>%1% è fuori intervallo (da 0% a %2%)</translation>
    </message>
</context>
</TS>
