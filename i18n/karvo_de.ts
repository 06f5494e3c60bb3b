<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>karvo::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Wheel base firmware %1</source>
        <translation>Wheelbase-Firmware %1</translation>
    </message>
    <message>
        <source>Wheel base connected; its firmware version has not been read yet</source>
        <translation>Wheelbase verbunden; ihre Firmware-Version wurde noch nicht gelesen</translation>
    </message>
    <message>
        <source>No wheel base connected</source>
        <translation>Keine Wheelbase verbunden</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Application log: %1</source>
        <translation>Anwendungsprotokoll: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>Games: %1</source>
        <translation>Spiele: %1</translation>
    </message>
    <message>
        <source>Debug log (with &quot;Log to File&quot;): %1</source>
        <translation>Debug-Protokoll (mit „In Datei protokollieren“): %1</translation>
    </message>
    <message>
        <source>Simulated wheel base: %1</source>
        <translation>Simulierte Wheelbase: %1</translation>
    </message>
    <message>
        <source>Files in use:</source>
        <translation>Verwendete Dateien:</translation>
    </message>
</context>
<context>
    <name>karvo::BasePage</name>
    <message>
        <source>Steering</source>
        <translation>Lenkung</translation>
    </message>
    <message>
        <source>Maximum steering angle</source>
        <translation>Maximaler Lenkwinkel</translation>
    </message>
    <message>
        <source>Degrees of wheel rotation, lock to lock</source>
        <translation>Grad Lenkraddrehung, Anschlag zu Anschlag</translation>
    </message>
    <message>
        <source>Decrease maximum steering angle</source>
        <translation>Maximalen Lenkwinkel verringern</translation>
    </message>
    <message>
        <source>Increase maximum steering angle</source>
        <translation>Maximalen Lenkwinkel erhöhen</translation>
    </message>
    <message>
        <source>Decrease the maximum steering angle by one degree</source>
        <translation>Maximalen Lenkwinkel um ein Grad verringern</translation>
    </message>
    <message>
        <source>Increase the maximum steering angle by one degree</source>
        <translation>Maximalen Lenkwinkel um ein Grad erhöhen</translation>
    </message>
    <message>
        <source>Max &amp;Angle</source>
        <translation>Max. Win&amp;kel</translation>
    </message>
    <message>
        <source>Centerize</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Makes the wheel&apos;s present position its centre</source>
        <translation>Macht die aktuelle Lenkradstellung zur Mitte</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Starts the wheel base&apos;s calibration</source>
        <translation>Startet die Kalibrierung der Wheelbase</translation>
    </message>
    <message>
        <source>Force Settings</source>
        <translation>Krafteinstellungen</translation>
    </message>
    <message>
        <source>S&amp;top Force</source>
        <translation>&amp;Anschlagkraft</translation>
    </message>
    <message>
        <source>Stop force</source>
        <translation>Anschlagkraft</translation>
    </message>
    <message>
        <source>M&amp;in Force</source>
        <translation>Min. Kra&amp;ft</translation>
    </message>
    <message>
        <source>Minimum force</source>
        <translation>Minimale Kraft</translation>
    </message>
    <message>
        <source>Max Force</source>
        <translation>Max. Kraft</translation>
    </message>
    <message>
        <source>Maximum force</source>
        <translation>Maximale Kraft</translation>
    </message>
    <message>
        <source>Advanced Filter</source>
        <translation>Erweiterter Filter</translation>
    </message>
    <message>
        <source>&amp;Overall</source>
        <translation>Gesam&amp;t</translation>
    </message>
    <message>
        <source>Overall filter</source>
        <translation>Gesamtfilter</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Dämpfer</translation>
    </message>
    <message>
        <source>Damper filter</source>
        <translation>Dämpferfilter</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Trägheit</translation>
    </message>
    <message>
        <source>Inertia filter</source>
        <translation>Trägheitsfilter</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Reibung</translation>
    </message>
    <message>
        <source>Friction filter</source>
        <translation>Reibungsfilter</translation>
    </message>
    <message>
        <source>FFB frequency</source>
        <translation>FFB-Frequenz</translation>
    </message>
    <message>
        <source>Filter Q factor</source>
        <translation>Q-Faktor des Filters</translation>
    </message>
    <message>
        <source>Filter peak gain</source>
        <translation>Spitzenverstärkung des Filters</translation>
    </message>
    <message>
        <source>FFB Frequency</source>
        <translation>FFB-Frequenz</translation>
    </message>
    <message>
        <source>&amp;Q Factor</source>
        <translation>&amp;Q-Faktor</translation>
    </message>
    <message>
        <source>Pea&amp;k Gain</source>
        <translation>Spit&amp;zen-Gain</translation>
    </message>
    <message>
        <source>Game Effects</source>
        <translation>Spieleffekte</translation>
    </message>
    <message>
        <source>Enable Te&amp;lemetry</source>
        <translation>Te&amp;lemetrie aktivieren</translation>
    </message>
    <message>
        <source>Enable telemetry</source>
        <translation>Telemetrie aktivieren</translation>
    </message>
    <message>
        <source>O&amp;verall</source>
        <translation>Ge&amp;samt</translation>
    </message>
    <message>
        <source>Game overall gain</source>
        <translation>Spiel: Gesamt-Gain</translation>
    </message>
    <message>
        <source>Constant Gain</source>
        <translation>Gain Konstant</translation>
    </message>
    <message>
        <source>Game constant gain</source>
        <translation>Spiel: Gain Konstant</translation>
    </message>
    <message>
        <source>Ramp Gain</source>
        <translation>Gain Rampe</translation>
    </message>
    <message>
        <source>Game ramp gain</source>
        <translation>Spiel: Gain Rampe</translation>
    </message>
    <message>
        <source>Spring Gain</source>
        <translation>Gain Feder</translation>
    </message>
    <message>
        <source>Game spring gain</source>
        <translation>Spiel: Gain Feder</translation>
    </message>
    <message>
        <source>Damper Gain</source>
        <translation>Gain Dämpfer</translation>
    </message>
    <message>
        <source>Game damper gain</source>
        <translation>Spiel: Gain Dämpfer</translation>
    </message>
    <message>
        <source>Inertia Gain</source>
        <translation>Gain Trägheit</translation>
    </message>
    <message>
        <source>Game inertia gain</source>
        <translation>Spiel: Gain Trägheit</translation>
    </message>
    <message>
        <source>Friction Gain</source>
        <translation>Gain Reibung</translation>
    </message>
    <message>
        <source>Game friction gain</source>
        <translation>Spiel: Gain Reibung</translation>
    </message>
    <message>
        <source>Square Gain</source>
        <translation>Gain Rechteck</translation>
    </message>
    <message>
        <source>Game square gain</source>
        <translation>Spiel: Gain Rechteck</translation>
    </message>
    <message>
        <source>Triangle Gain</source>
        <translation>Gain Dreieck</translation>
    </message>
    <message>
        <source>Game triangle gain</source>
        <translation>Spiel: Gain Dreieck</translation>
    </message>
    <message>
        <source>Sine Gain</source>
        <translation>Gain Sinus</translation>
    </message>
    <message>
        <source>Game sine gain</source>
        <translation>Spiel: Gain Sinus</translation>
    </message>
    <message>
        <source>Sawtooth Up</source>
        <translation>Sägezahn auf</translation>
    </message>
    <message>
        <source>Game sawtooth up gain</source>
        <translation>Spiel: Gain Sägezahn auf</translation>
    </message>
    <message>
        <source>Sawtooth Down</source>
        <translation>Sägezahn ab</translation>
    </message>
    <message>
        <source>Game sawtooth down gain</source>
        <translation>Spiel: Gain Sägezahn ab</translation>
    </message>
    <message>
        <source>User Effects</source>
        <translation>Benutzereffekte</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Feder</translation>
    </message>
    <message>
        <source>%1 effect</source>
        <translation>Effekt %1</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>%1 force</source>
        <translation>%1 – Kraft</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1 – Gain</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Effect offset</source>
        <translation>Effekt-Versatz</translation>
    </message>
    <message>
        <source>Effect gain</source>
        <translation>Effekt-Gain</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Effect saturation</source>
        <translation>Effekt-Sättigung</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeffizient</translation>
    </message>
    <message>
        <source>Effect coefficient</source>
        <translation>Effekt-Koeffizient</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Die Einstellungen dieser Seite an die Wheelbase senden</translation>
    </message>
    <message>
        <source>Not applied yet</source>
        <translation>Noch nicht übernommen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Profile</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>Loads the chosen profile on the wheel base</source>
        <translation>Lädt das gewählte Profil auf der Wheelbase</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Saves the settings on the wheel base into the chosen profile</source>
        <translation>Speichert die Einstellungen der Wheelbase im gewählten Profil</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
</context>
<context>
    <name>karvo::CommandLine</name>
    <message>
        <source>Use the built-in simulated wheel base.</source>
        <translation>Die eingebaute simulierte Wheelbase verwenden.</translation>
    </message>
    <message>
        <source>With --simulate: append every report on the wire to &lt;file&gt;.</source>
        <translation>Mit --simulate: jeden Bericht auf der Leitung an &lt;file&gt; anhängen.</translation>
    </message>
    <message>
        <source>With --simulate: statistics rate off, gentle (default), 1khz or max.</source>
        <translation>Mit --simulate: Statistikrate off, gentle (Standard), 1khz oder max.</translation>
    </message>
    <message>
        <source>Start in the system tray (minimized where there is none).</source>
        <translation>Im Systembereich starten (minimiert, wo es keinen gibt).</translation>
    </message>
    <message>
        <source>Show the texts in this language: en, de, fr, es, it, pl or pt_BR (default: the one chosen in Preferences).</source>
        <translation>Die Texte in dieser Sprache zeigen: en, de, fr, es, it, pl oder pt_BR (Standard: die in den Einstellungen gewählte).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown statistics rate &quot;%1&quot; (use off, gentle, 1khz or max)</source>
        <translation>unbekannte Statistikrate „%1“ (off, gentle, 1khz oder max verwenden)</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (use %2)</source>
        <translation>unbekannte Sprache „%1“ (%2 verwenden)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace braucht --simulate</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Try &quot;karvo-wheel-config --help&quot; for the options.</source>
        <translation>„karvo-wheel-config --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>%1 (simulated wheel base)</source>
        <translation>%1 (simulierte Wheelbase)</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2); its window is shown.</source>
        <translation>%1 läuft bereits (PID %2); sein Fenster wird gezeigt.</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2).</source>
        <translation>%1 läuft bereits (PID %2).</translation>
    </message>
    <message>
        <source>Usage: karvo-wheel-config [options]</source>
        <translation>Aufruf: karvo-wheel-config [Optionen]</translation>
    </message>
    <message>
        <source>Karvo Wheel Configuration: finds the Karvo wheel base, edits its configuration and profiles, and shows what it streams.</source>
        <translation>Karvo Wheel Configuration: findet die Karvo-Wheelbase, bearbeitet ihre Konfiguration und Profile und zeigt, was sie sendet.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s own options (-platform, -style, -session, ...) are accepted too.</source>
        <translation>Die eigenen Optionen des Toolkits (-platform, -style, -session, ...) werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>The command-line companion is karvo-wheel; see man karvo-wheel-config.</source>
        <translation>Das Befehlszeilenprogramm dazu ist karvo-wheel; siehe man karvo-wheel-config.</translation>
    </message>
</context>
<context>
    <name>karvo::CommandTable</name>
    <message>
        <source>link, device node, product name, firmware version</source>
        <translation>Verbindung, Geräteknoten, Produktname, Firmware-Version</translation>
    </message>
    <message>
        <source>Finds the wheel base, asks for its firmware version and prints the link,
the device node, the product name and the firmware version.</source>
        <translation>Sucht die Wheelbase, fragt ihre Firmware-Version ab und gibt Verbindung,
Geräteknoten, Produktname und Firmware-Version aus.</translation>
    </message>
    <message>
        <source>load or save profile N (1 to 5)</source>
        <translation>Profil N (1 bis 5) laden oder speichern</translation>
    </message>
    <message>
        <source>profile load N   Loads profile N (1 to 5) as the window&apos;s &quot;Load&quot; button does,
                 then writes the loaded settings back once the wheel base has
                 answered, and stores N as the active profile, so that the next
                 start of the window applies the same profile.
profile save N   Saves profile N as the window&apos;s &quot;Save&quot; button does: the
                 profile&apos;s current settings are written and stored in the wheel
                 base; N becomes the active profile.</source>
        <translation>profile load N   Lädt Profil N (1 bis 5) wie die Schaltfläche „Laden“ des Fensters,
                 schreibt die geladenen Einstellungen zurück, sobald die Wheelbase
                 geantwortet hat, und merkt N als aktives Profil, damit der nächste
                 Start des Fensters dasselbe Profil anwendet.
profile save N   Speichert Profil N wie die Schaltfläche „Speichern“ des Fensters: die
                 aktuellen Einstellungen des Profils werden geschrieben und in der
                 Wheelbase gespeichert; N wird das aktive Profil.</translation>
    </message>
    <message>
        <source>the records of a profile slot or the hardware records</source>
        <translation>die Datensätze eines Profil-Speicherplatzes oder der Hardware</translation>
    </message>
    <message>
        <source>Reads the records of profile N&apos;s slot (the active profile without --profile), or
with &apos;hardware&apos; the motor and joystick records, and prints them as
RECORD.FIELD=VALUE lines in the field names of the profile file format and the
numbers and units the window shows (wheelBase.totalForceGain=30%); with --raw,
the wire values of the format (3000); with --json, the format&apos;s record objects.</source>
        <translation>Liest die Datensätze im Speicherplatz von Profil N (ohne --profile das aktive Profil) oder
mit &apos;hardware&apos; die Datensätze motor und joystick und gibt sie als
RECORD.FIELD=VALUE-Zeilen aus, mit den Feldnamen des Profildateiformats und den
Zahlen und Einheiten des Fensters (wheelBase.totalForceGain=30%); mit --raw
die Leitungswerte des Formats (3000); mit --json die Datensatzobjekte des Formats.</translation>
    </message>
    <message>
        <source>change fields of a profile slot or of the hardware</source>
        <translation>Felder eines Profil-Speicherplatzes oder der Hardware ändern</translation>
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
        <translation>Ändert Felder im Speicherplatz von Profil N (Datensätze wheelBase und userEffect) oder,
mit &apos;hardware&apos;, in den Hardware-Datensätzen (motor und joystick), zum Beispiel
  karvo-wheel set wheelBase.steeringAngle=900 userEffect.enableSpring=false
Werte sind die Zahlen des Fensters; ein Gain braucht seine Einheit (wheelBase.totalForceGain=30%),
eine Liste nimmt den Text oder die Nummer ihres Eintrags. Mit --raw sind es Leitungswerte
(--raw wheelBase.totalForceGain=3000). Jeder Wert wird wie beim Import einer Datei geprüft,
alle, bevor etwas gesendet wird. Der Speicherplatz wird gelesen, geändert und so zurückgeschrieben,
wie „Übernehmen“ im Fenster ihn schreibt; --save speichert ihn dann in der Wheelbase.</translation>
    </message>
    <message>
        <source>write profile N to a profile file</source>
        <translation>Profil N in eine Profildatei schreiben</translation>
    </message>
    <message>
        <source>Reads profile N&apos;s slot and writes it to FILE in the profile file format.</source>
        <translation>Liest den Speicherplatz von Profil N und schreibt ihn im Profildateiformat nach FILE.</translation>
    </message>
    <message>
        <source>write a profile file to profile N</source>
        <translation>eine Profildatei in Profil N schreiben</translation>
    </message>
    <message>
        <source>Checks the profile file FILE whole, then writes its records to profile N&apos;s slot;
--save then stores them in the wheel base. A file with a fault changes nothing
and ends with exit code 2.</source>
        <translation>Prüft die Profildatei FILE vollständig und schreibt dann ihre Datensätze in den Speicherplatz von Profil N;
--save speichert sie dann in der Wheelbase. Eine fehlerhafte Datei ändert nichts
und endet mit Exit-Code 2.</translation>
    </message>
    <message>
        <source>the five profiles and the hardware settings into a backup file</source>
        <translation>die fünf Profile und die Hardware-Einstellungen in eine Sicherungsdatei</translation>
    </message>
    <message>
        <source>Loads and reads each profile slot and the hardware slot, then loads the active
profile again, and writes everything to FILE. The file is written only when
every answer has come.</source>
        <translation>Lädt und liest jeden Profil-Speicherplatz und den Hardware-Speicherplatz, lädt dann das aktive
Profil erneut und schreibt alles nach FILE. Die Datei wird erst geschrieben, wenn
alle Antworten da sind.</translation>
    </message>
    <message>
        <source>a backup file back into the wheel base</source>
        <translation>eine Sicherungsdatei zurück in die Wheelbase</translation>
    </message>
    <message>
        <source>Checks the backup file FILE whole, then writes and saves each profile slot and the
hardware settings, and loads the active profile again. Asks first unless --yes is
given; without a terminal to ask on, --yes is needed.</source>
        <translation>Prüft die Sicherungsdatei FILE vollständig, schreibt und speichert dann jeden Profil-Speicherplatz
und die Hardware-Einstellungen und lädt das aktive Profil erneut. Fragt vorher, außer mit
--yes; ohne Terminal für die Frage ist --yes nötig.</translation>
    </message>
    <message>
        <source>start the calibration of the wheel</source>
        <translation>die Kalibrierung des Lenkrads starten</translation>
    </message>
    <message>
        <source>Starts the calibration of the wheel, for profile N or the active profile.</source>
        <translation>Startet die Kalibrierung des Lenkrads, für Profil N oder das aktive Profil.</translation>
    </message>
    <message>
        <source>centre the wheel</source>
        <translation>das Lenkrad zentrieren</translation>
    </message>
    <message>
        <source>Centres the wheel, for profile N or the active profile.</source>
        <translation>Zentriert das Lenkrad, für Profil N oder das aktive Profil.</translation>
    </message>
    <message>
        <source>live statistics</source>
        <translation>Live-Statistik</translation>
    </message>
    <message>
        <source>Shows the statistics that the wheel base streams (encoder, PWM, calculated
forces, effect forces, joystick axes) as a table that refreshes, in the numbers
the window&apos;s &quot;Debug&quot; page shows (with --raw, the wire values), or with --json
as one JSON object per line and record, keyed by the record&apos;s field names
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Runs for S
seconds, or until interrupted; ends with exit code 1 when the stream stops for
longer than the time-out.</source>
        <translation>Zeigt die Statistiken, die die Wheelbase sendet (Encoder, PWM, berechnete
Kräfte, Effektkräfte, Joystick-Achsen), als sich erneuernde Tabelle in den Zahlen
der Fensterseite „Debug“ (mit --raw die Leitungswerte) oder mit --json
als ein JSON-Objekt je Zeile und Datensatz, mit den Feldnamen des Datensatzes als Schlüssel
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Läuft S
Sekunden oder bis zur Unterbrechung; endet mit Exit-Code 1, wenn der Datenstrom länger
als die Zeitgrenze stockt.</translation>
    </message>
    <message>
        <source>force feedback through the kernel, checked against what the base renders</source>
        <translation>Force Feedback über den Kernel, geprüft an dem, was die Basis ausgibt</translation>
    </message>
    <message>
        <source>the rules that load a profile per game</source>
        <translation>die Regeln, die je Spiel ein Profil laden</translation>
    </message>
    <message>
        <source>what keeps the wheel base from being used, and what to do</source>
        <translation>was die Nutzung der Wheelbase verhindert und was zu tun ist</translation>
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
        <translation>Prüft der Reihe nach, was die Wheelbase braucht: dass sie an USB hängt, ihre HID-Schnittstelle
und den Knoten /dev/hidraw, den Zugriff auf den Knoten (Gerätezugriffsregel installiert und
angewendet, der Benutzer am Sitzplatz) und dass kein anderes Programm sie belegt; dann, was das
Fenster daneben nutzt: logind, den Sitzungsbus, einen Systembereich, einen Benachrichtigungsdienst.
Gibt je Prüfung eine Zeile aus und was beim ersten Problem zu tun ist; mit --json jede
Prüfung mit ihrer ID, ihrem Zustand, ihrem Befund und ihrem Rat.
--fix installiert die Gerätezugriffsregel, wenn ihr Fehlen das erste Problem ist (fragt
über pkexec nach dem Passwort eines Administrators), und prüft dann erneut.
Exit-Code 0, wenn nichts die Nutzung der Wheelbase verhindert, sonst der des
ersten Problems: 3 keine Wheelbase, 4 kein Zugriff, 5 von einem anderen Programm belegt.</translation>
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
        <translation>ffb info           Der Joystick der Wheelbase (ihr Event-Knoten) und was er bietet:
                   Name, IDs, Achsen, die Effekttypen, wie viele Effekte er hält,
                   Gain und Autozentrierung, der Treiber und der Kernel.
ffb play EFFECT [--strength P%] [--seconds S] [--yes]
                   Spielt ein kurzes Standardmuster von EFFECT (constant, ramp,
                   spring, damper, inertia, friction, square, triangle, sine,
                   saw-up, saw-down) über den Kernel für S Sekunden (höchstens 2)
                   und sagt, was die Wheelbase wiedergegeben hat.
ffb check [--strength P%] [--yes]
                   Spielt jeden Effekttyp nacheinander und gibt jedes Urteil
                   und eine Gesamtzeile aus; mit --json den Bericht.
Die Stärke (Standard 25 %, höchstens 100 %) begrenzt Pegel, Betrag oder Koeffizienten
jedes Effekts; Gain und Autozentrierung des Geräts werden nie geschrieben. Das Lenkrad
bewegt sich: play und check fragen zuerst, außer --yes ist angegeben, und ohne Terminal
zum Fragen ist --yes nötig. Exit-Code 0, wenn jeder gespielte Effekt die Wheelbase erreicht hat,
1, wenn einer es nicht hat; 3, 4 oder 5, wenn die Wheelbase oder ihr Event-Knoten fehlt, nicht
geöffnet werden kann oder belegt ist. Läuft das Fenster im selben Modus, wird es gebeten zu spielen
(nach der Bestätigung hier): Es zeigt, was spielt, und antwortet mit den Urteilen.</translation>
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
        <translation>games list                  der Schalter, das Standardprofil und die Regeln
games add NAME (--exe NAME | --steam-app ID) --profile N
                            eine Regel: das Spiel NAME, erkannt an seiner Programmdatei
                            oder seiner Steam-App-ID, lädt Profil N, wenn es startet
games remove NAME           entfernt die Regel dieses Namens
games default N|none        das Profil, das geladen wird, wenn das letzte Spiel endet
games enable on|off         wechselt Profile je Spiel, oder nicht
Die Regeln stehen in games.json im Einstellungsordner des Fensters. Mit --json gibt
jeder Befehl die Regeln nach der Änderung als ein JSON-Dokument aus.</translation>
    </message>
</context>
<context>
    <name>karvo::CompanionText</name>
    <message>
        <source>--profile needs a profile number, 1 to 5</source>
        <translation>--profile braucht eine Profilnummer, 1 bis 5</translation>
    </message>
    <message>
        <source>--profile: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>--profile: &apos;%1&apos; ist keine Profilnummer (1 bis 5)</translation>
    </message>
    <message>
        <source>the active profile stored in %1 (ActiveProfile=%2 in [Profiles]) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>das in %1 gespeicherte aktive Profil (ActiveProfile=%2 in [Profiles]) ist keins der Profile 1 bis 5; nennen Sie eins mit --profile N</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>profile: unknown action &apos;%1&apos; (load or save)</source>
        <translation>profile: unbekannte Aktion &apos;%1&apos; (load oder save)</translation>
    </message>
    <message>
        <source>profile %1 needs a profile number, 1 to 5</source>
        <translation>profile %1 braucht eine Profilnummer, 1 bis 5</translation>
    </message>
    <message>
        <source>profile %1: &apos;%2&apos; is not a profile number (1 to 5)</source>
        <translation>profile %1: &apos;%2&apos; ist keine Profilnummer (1 bis 5)</translation>
    </message>
    <message>
        <source>export needs a profile number and a file</source>
        <translation>export braucht eine Profilnummer und eine Datei</translation>
    </message>
    <message>
        <source>export: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>export: &apos;%1&apos; ist keine Profilnummer (1 bis 5)</translation>
    </message>
    <message>
        <source>import needs a file and a profile number</source>
        <translation>import braucht eine Datei und eine Profilnummer</translation>
    </message>
    <message>
        <source>import: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>import: &apos;%1&apos; ist keine Profilnummer (1 bis 5)</translation>
    </message>
    <message>
        <source>backup needs a file</source>
        <translation>backup braucht eine Datei</translation>
    </message>
    <message>
        <source>restore needs a file</source>
        <translation>restore braucht eine Datei</translation>
    </message>
    <message>
        <source>restore replaces every profile and the hardware settings; add --yes</source>
        <translation>restore ersetzt jedes Profil und die Hardware-Einstellungen; fügen Sie --yes hinzu</translation>
    </message>
    <message>
        <source>cancelled; nothing was changed</source>
        <translation>abgebrochen; nichts wurde geändert</translation>
    </message>
    <message>
        <source>profile needs &apos;load N&apos; or &apos;save N&apos;</source>
        <translation>profile braucht &apos;load N&apos; oder &apos;save N&apos;</translation>
    </message>
    <message>
        <source>--profile and hardware exclude each other</source>
        <translation>--profile und hardware schließen einander aus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not RECORD.FIELD=VALUE</source>
        <translation>&apos;%1&apos; ist nicht RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>%1 is a hardware record: use &apos;set hardware&apos;</source>
        <translation>%1 ist ein Hardware-Datensatz: verwenden Sie &apos;set hardware&apos;</translation>
    </message>
    <message>
        <source>%1 is a profile record: leave out &apos;hardware&apos;</source>
        <translation>%1 ist ein Profil-Datensatz: lassen Sie &apos;hardware&apos; weg</translation>
    </message>
    <message>
        <source>unknown record &apos;%1&apos; (%2)</source>
        <translation>unbekannter Datensatz &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>set needs at least one RECORD.FIELD=VALUE</source>
        <translation>set braucht mindestens ein RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>--seconds needs a number of seconds</source>
        <translation>--seconds braucht eine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a positive number of seconds</source>
        <translation>--seconds: &apos;%1&apos; ist keine positive Anzahl Sekunden</translation>
    </message>
    <message>
        <source>the wheel base sent no statistics within %1 ms</source>
        <translation>die Wheelbase hat innerhalb von %1 ms keine Statistik gesendet</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>%1 loaded (slot %2) and applied; it is the active profile now.</source>
        <translation>%1 geladen (Speicherplatz %2) und übernommen; es ist jetzt das aktive Profil.</translation>
    </message>
    <message>
        <source>%1 saved (slot %2).</source>
        <translation>%1 gespeichert (Speicherplatz %2).</translation>
    </message>
    <message>
        <source>Calibration started (%1, slot %2).</source>
        <translation>Kalibrierung gestartet (%1, Speicherplatz %2).</translation>
    </message>
    <message>
        <source>Centring started (%1, slot %2).</source>
        <translation>Zentrierung gestartet (%1, Speicherplatz %2).</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produkt:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>The wheel will move. Are your hands clear of the wheel, or on it? [y/N] </source>
        <translation>Das Lenkrad wird sich bewegen. Sind Ihre Hände weg vom Lenkrad oder fest daran? [y/N] </translation>
    </message>
    <message>
        <source>the wheel will move; add --yes</source>
        <translation>das Lenkrad wird sich bewegen; fügen Sie --yes hinzu</translation>
    </message>
    <message>
        <source>cancelled; nothing was played</source>
        <translation>abgebrochen; nichts wurde abgespielt</translation>
    </message>
    <message>
        <source>the window answered with a node that is not valid: %1</source>
        <translation>das Fenster antwortete mit einem ungültigen Knoten: %1</translation>
    </message>
    <message>
        <source>the window answered with a report that is not valid: %1</source>
        <translation>das Fenster antwortete mit einem ungültigen Bericht: %1</translation>
    </message>
    <message>
        <source>ffb needs info, play or check</source>
        <translation>ffb braucht info, play oder check</translation>
    </message>
    <message>
        <source>ffb: &apos;%1&apos; is not info, play or check</source>
        <translation>ffb: &apos;%1&apos; ist nicht info, play oder check</translation>
    </message>
    <message>
        <source>--strength needs a percentage</source>
        <translation>--strength braucht einen Prozentwert</translation>
    </message>
    <message>
        <source>--strength: &apos;%1&apos; is not a percentage from 1 to 100</source>
        <translation>--strength: &apos;%1&apos; ist kein Prozentwert von 1 bis 100</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a number of seconds above 0, at most 2</source>
        <translation>--seconds: &apos;%1&apos; ist keine Anzahl Sekunden über 0, höchstens 2</translation>
    </message>
    <message>
        <source>ffb play needs an effect</source>
        <translation>ffb play braucht einen Effekt</translation>
    </message>
    <message>
        <source>ffb play: &apos;%1&apos; is not one of constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</source>
        <translation>ffb play: &apos;%1&apos; ist keiner von constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</translation>
    </message>
    <message>
        <source>the check did not end within %1 s</source>
        <translation>die Prüfung endete nicht innerhalb von %1 s</translation>
    </message>
    <message>
        <source>stopped by a signal; every effect was erased</source>
        <translation>durch ein Signal beendet; jeder Effekt wurde gelöscht</translation>
    </message>
    <message>
        <source>Hardware settings</source>
        <translation>Hardware-Einstellungen</translation>
    </message>
    <message>
        <source>%1 (slot %2) written and saved.</source>
        <translation>%1 (Speicherplatz %2) geschrieben und gespeichert.</translation>
    </message>
    <message>
        <source>%1 (slot %2) written; not saved (add --save to keep it).</source>
        <translation>%1 (Speicherplatz %2) geschrieben; nicht gespeichert (fügen Sie --save hinzu, um es zu behalten).</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 in %2 geschrieben.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3) and saved.</source>
        <translation>%1 in Profil %2 (Speicherplatz %3) geschrieben und gespeichert.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3); not saved (add --save to keep it).</source>
        <translation>%1 in Profil %2 (Speicherplatz %3) geschrieben; nicht gespeichert (fügen Sie --save hinzu, um es zu behalten).</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehrmals angegeben</translation>
    </message>
    <message>
        <source>--exe needs an executable name</source>
        <translation>--exe braucht den Namen einer Programmdatei</translation>
    </message>
    <message>
        <source>--steam-app needs a Steam app ID</source>
        <translation>--steam-app braucht eine Steam-App-ID</translation>
    </message>
    <message>
        <source>games add needs a game&apos;s name</source>
        <translation>games add braucht den Namen eines Spiels</translation>
    </message>
    <message>
        <source>--exe and --steam-app exclude each other</source>
        <translation>--exe und --steam-app schließen einander aus</translation>
    </message>
    <message>
        <source>games add needs --exe NAME or --steam-app ID</source>
        <translation>games add braucht --exe NAME oder --steam-app ID</translation>
    </message>
    <message>
        <source>games add needs --profile N</source>
        <translation>games add braucht --profile N</translation>
    </message>
    <message>
        <source>--steam-app: &apos;%1&apos; is not a Steam app ID (1 to 4294967295)</source>
        <translation>--steam-app: &apos;%1&apos; ist keine Steam-App-ID (1 bis 4294967295)</translation>
    </message>
    <message>
        <source>cannot add &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht hinzugefügt werden: %2</translation>
    </message>
    <message>
        <source>games needs &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; or &apos;enable&apos;</source>
        <translation>games braucht &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; oder &apos;enable&apos;</translation>
    </message>
    <message>
        <source>games remove needs a game&apos;s name</source>
        <translation>games remove braucht den Namen eines Spiels</translation>
    </message>
    <message>
        <source>games default needs a profile number, 1 to 5, or &apos;none&apos;</source>
        <translation>games default braucht eine Profilnummer, 1 bis 5, oder &apos;none&apos;</translation>
    </message>
    <message>
        <source>games default: &apos;%1&apos; is not a profile number (1 to 5) or &apos;none&apos;</source>
        <translation>games default: &apos;%1&apos; ist keine Profilnummer (1 bis 5) und nicht &apos;none&apos;</translation>
    </message>
    <message>
        <source>games enable needs &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable braucht &apos;on&apos; oder &apos;off&apos;</translation>
    </message>
    <message>
        <source>games enable: &apos;%1&apos; is not &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable: &apos;%1&apos; ist weder &apos;on&apos; noch &apos;off&apos;</translation>
    </message>
    <message>
        <source>games: unknown action &apos;%1&apos; (list, add, remove, default or enable)</source>
        <translation>games: unbekannte Aktion &apos;%1&apos; (list, add, remove, default oder enable)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Switching: %1</source>
        <translation>Profilwechsel je Spiel: %1</translation>
    </message>
    <message>
        <source>Default profile: %1</source>
        <translation>Standardprofil: %1</translation>
    </message>
    <message>
        <source>No game rules.</source>
        <translation>Keine Spielregeln.</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>RECOGNISED BY</source>
        <translation>ERKANNT AN</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>a rule named &apos;%1&apos; exists already</source>
        <translation>eine Regel namens &apos;%1&apos; gibt es schon</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;: %2, Profile %3</source>
        <translation>&quot;%1&quot; hinzugefügt: %2, Profil %3</translation>
    </message>
    <message>
        <source>no rule named &apos;%1&apos;</source>
        <translation>keine Regel namens &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;</source>
        <translation>&quot;%1&quot; entfernt</translation>
    </message>
    <message>
        <source>the read of Profile %1</source>
        <translation>das Lesen von Profil %1</translation>
    </message>
    <message>
        <source>the read of the hardware settings</source>
        <translation>das Lesen der Hardware-Einstellungen</translation>
    </message>
    <message>
        <source>the firmware request</source>
        <translation>die Firmware-Anfrage</translation>
    </message>
    <message>
        <source>the status</source>
        <translation>die Statusabfrage</translation>
    </message>
    <message>
        <source>the window did not answer %1 within %2 ms</source>
        <translation>das Fenster beantwortete %1 nicht innerhalb von %2 ms</translation>
    </message>
    <message>
        <source>the window did not carry out %1: %2 (%3)</source>
        <translation>das Fenster führte %1 nicht aus: %2 (%3)</translation>
    </message>
    <message>
        <source>no wheel base found (the window on the session bus has none)</source>
        <translation>keine Wheelbase gefunden (das Fenster am Sitzungsbus hat keine)</translation>
    </message>
    <message>
        <source>the wheel base %1 (%2) cannot be opened for reading and writing; install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d and plug it in again</source>
        <translation>die Wheelbase %1 (%2) kann nicht zum Lesen und Schreiben geöffnet werden; installieren Sie die udev-Regel 70-karvo-wheel.rules in /etc/udev/rules.d und stecken Sie sie neu ein</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>die Wheelbase wird von %1 belegt</translation>
    </message>
    <message>
        <source>the window&apos;s active profile (%1) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>das aktive Profil des Fensters (%1) ist keins der Profile 1 bis 5; nennen Sie eins mit --profile N</translation>
    </message>
    <message>
        <source>the wheel base did not answer the firmware request within %1 ms (asked the window)</source>
        <translation>die Wheelbase beantwortete die Firmware-Anfrage nicht innerhalb von %1 ms (über das Fenster gefragt)</translation>
    </message>
    <message>
        <source>the load of %1</source>
        <translation>das Laden von %1</translation>
    </message>
    <message>
        <source>the save of %1</source>
        <translation>das Speichern von %1</translation>
    </message>
    <message>
        <source>the calibration</source>
        <translation>die Kalibrierung</translation>
    </message>
    <message>
        <source>the centring</source>
        <translation>die Zentrierung</translation>
    </message>
    <message>
        <source>the window answered %1 with no JSON object</source>
        <translation>das Fenster beantwortete %1 ohne JSON-Objekt</translation>
    </message>
    <message>
        <source>the window answered %1 with a record that is not valid: %2</source>
        <translation>das Fenster beantwortete %1 mit einem ungültigen Datensatz: %2</translation>
    </message>
    <message>
        <source>the read of %1</source>
        <translation>das Lesen von %1</translation>
    </message>
    <message>
        <source>the write of %1</source>
        <translation>das Schreiben von %1</translation>
    </message>
    <message>
        <source>the write of the hardware settings</source>
        <translation>das Schreiben der Hardware-Einstellungen</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>die Sicherung</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; es wurde keine Sicherungsdatei geschrieben.</translation>
    </message>
    <message>
        <source>the restore</source>
        <translation>die Wiederherstellung</translation>
    </message>
    <message>
        <source>the force-feedback node</source>
        <translation>die Abfrage des Force-Feedback-Knotens</translation>
    </message>
    <message>
        <source>the play of %1</source>
        <translation>das Abspielen von %1</translation>
    </message>
    <message>
        <source>the force-feedback check</source>
        <translation>die Force-Feedback-Prüfung</translation>
    </message>
    <message>
        <source>no wheel base found (no HID device with vendor ID 0x%1)</source>
        <translation>keine Wheelbase gefunden (kein HID-Gerät mit Hersteller-ID 0x%1)</translation>
    </message>
    <message>
        <source>Replace the five profiles and the hardware settings of the wheel base with %1? [y/N] </source>
        <translation>Die fünf Profile und die Hardware-Einstellungen der Wheelbase durch %1 ersetzen? [y/N] </translation>
    </message>
    <message>
        <source>cannot apply the profile: %1</source>
        <translation>das Profil kann nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>the wheel base holds %1</source>
        <translation>die Wheelbase hält %1</translation>
    </message>
    <message>
        <source>the wheel base did not answer %1 within %2 ms</source>
        <translation>die Wheelbase beantwortete %1 nicht innerhalb von %2 ms</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Die fünf Profile und die Hardware-Einstellungen wurden in %1 gesichert.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Die fünf Profile und die Hardware-Einstellungen wurden wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>karvo::DebugPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Current Pos</source>
        <translation>Aktuelle Pos.</translation>
    </message>
    <message>
        <source>Max Pos</source>
        <translation>Max. Pos.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>Modus</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Lenkrad</translation>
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
        <translation>Berechnete Werte</translation>
    </message>
    <message>
        <source>Total Force</source>
        <translation>Gesamtkraft</translation>
    </message>
    <message>
        <source>Total Force Gain</source>
        <translation>Gesamt-Gain</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Anschlagkraft</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Benutzerkraft</translation>
    </message>
    <message>
        <source>Biquad</source>
        <translation>Biquad</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Konstante Kraft</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Federkraft</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Dämpferkraft</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Trägheitskraft</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Reibungskraft</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Rechteckkraft</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Dreieckkraft</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Sinuskraft</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Kraft Sägezahn auf</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Kraft Sägezahn ab</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Rampenkraft</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>In Datei protokollieren</translation>
    </message>
    <message>
        <source>Log records to the debug log file</source>
        <translation>Datensätze in die Debug-Protokolldatei schreiben</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Debug-Protokolldatei</translation>
    </message>
    <message>
        <source>Choose debug log file</source>
        <translation>Debug-Protokolldatei wählen</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Systemprotokoll</translation>
    </message>
</context>
<context>
    <name>karvo::DialogPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Problem</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>To do first (%1): %2</source>
        <translation>Zuerst zu tun (%1): %2</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nichts hindert die Nutzung der Wheelbase.</translation>
    </message>
    <message>
        <source>doctor checks the machine for the real wheel base; the simulated one needs no setup</source>
        <translation>doctor prüft den Rechner für die echte Wheelbase; die simulierte braucht keine Einrichtung</translation>
    </message>
    <message>
        <source>Nothing to install: the device access rule is not what keeps the wheel base from being used.</source>
        <translation>Nichts zu installieren: Die Gerätezugriffsregel ist nicht das, was die Nutzung der Wheelbase verhindert.</translation>
    </message>
    <message>
        <source>Device access rule installed; checking again.</source>
        <translation>Gerätezugriffsregel installiert; erneute Prüfung.</translation>
    </message>
</context>
<context>
    <name>karvo::EffectVerdict</name>
    <message>
        <source>reached the base: peak %1 at %2 ms</source>
        <translation>hat die Wheelbase erreicht: Spitze %1 nach %2 ms</translation>
    </message>
    <message>
        <source>the kernel took it but the base rendered nothing</source>
        <translation>der Kernel hat ihn angenommen, aber die Wheelbase hat nichts umgesetzt</translation>
    </message>
    <message>
        <source>reached the base with the wrong sign: peak %1 at %2 ms</source>
        <translation>hat die Wheelbase mit falschem Vorzeichen erreicht: Spitze %1 nach %2 ms</translation>
    </message>
    <message>
        <source>reached the base late: first at %1 ms, peak %2</source>
        <translation>hat die Wheelbase spät erreicht: zuerst nach %1 ms, Spitze %2</translation>
    </message>
    <message>
        <source>the driver does not offer this effect</source>
        <translation>der Treiber bietet diesen Effekt nicht an</translation>
    </message>
    <message>
        <source>the device node cannot be opened (access)</source>
        <translation>der Geräteknoten kann nicht geöffnet werden (Zugriff)</translation>
    </message>
    <message>
        <source>the active profile&apos;s gain for this effect is 0 %</source>
        <translation>der Gain des aktiven Profils für diesen Effekt ist 0 %</translation>
    </message>
    <message>
        <source>the wheel did not turn</source>
        <translation>das Lenkrad hat sich nicht gedreht</translation>
    </message>
    <message>
        <source>busy: the base is rendering other forces (a game?)</source>
        <translation>belegt: die Wheelbase setzt andere Kräfte um (ein Spiel?)</translation>
    </message>
    <message>
        <source>the kernel refused it: %1</source>
        <translation>der Kernel hat ihn abgelehnt: %1</translation>
    </message>
    <message>
        <source>stopped before it was judged</source>
        <translation>angehalten, bevor er bewertet wurde</translation>
    </message>
</context>
<context>
    <name>karvo::EnvelopePlot</name>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>%1 over the last %2 s: %3</source>
        <translation>%1 in den letzten %2 s: %3</translation>
    </message>
</context>
<context>
    <name>karvo::FfbPlot</name>
    <message>
        <source>Force plot</source>
        <translation>Kraftverlauf</translation>
    </message>
    <message>
        <source>The force the wheel base rendered beside the force sent</source>
        <translation>Die von der Wheelbase wiedergegebene Kraft neben der gesendeten</translation>
    </message>
    <message>
        <source>play</source>
        <comment>the moment an effect starts, under the plot&apos;s time axis</comment>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>karvo::FfbReport</name>
    <message>
        <source>Nothing was checked.</source>
        <translation>Nichts wurde geprüft.</translation>
    </message>
    <message>
        <source>The wheel base&apos;s joystick offers no force feedback: %1.</source>
        <translation>Der Joystick der Wheelbase bietet kein Force Feedback: %1.</translation>
    </message>
    <message>
        <source>Every offered effect reached the base (%1 of %1).</source>
        <translation>Jeder angebotene Effekt hat die Wheelbase erreicht (%1 von %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n offered effects reached the base; %2: %3.</source>
        <translation>
            <numerusform>%1 von %n angebotenen Effekt hat die Wheelbase erreicht; %2: %3.</numerusform>
            <numerusform>%1 von %n angebotenen Effekten haben die Wheelbase erreicht; %2: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::FfbTestDialog</name>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Feder</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Dämpfer</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Trägheit</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Reibung</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Saw Up</source>
        <translation>Sägezahn auf</translation>
    </message>
    <message>
        <source>Saw Down</source>
        <translation>Sägezahn ab</translation>
    </message>
    <message>
        <source>Test Force Feedback</source>
        <translation>Force Feedback testen</translation>
    </message>
    <message>
        <source>The wheel will move. Keep your hands clear of the wheel, or hold it firmly, before an effect plays. Stop or Escape ends every effect at once.</source>
        <translation>Das Lenkrad bewegt sich. Nehmen Sie die Hände vom Lenkrad oder halten Sie es fest, bevor ein Effekt abgespielt wird. Stopp oder Escape beendet sofort jeden Effekt.</translation>
    </message>
    <message>
        <source>My &amp;hands are clear of the wheel, or on it</source>
        <translation>Meine &amp;Hände sind vom Lenkrad weg oder halten es</translation>
    </message>
    <message>
        <source>Hands clear of the wheel or on it</source>
        <translation>Hände vom Lenkrad weg oder am Lenkrad</translation>
    </message>
    <message>
        <source>Strength cap</source>
        <translation>Stärkegrenze</translation>
    </message>
    <message>
        <source>&amp;Strength cap:</source>
        <translation>&amp;Stärkegrenze:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>%1 verdict</source>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <source>Overall verdict</source>
        <translation>Gesamtergebnis</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Alle prüfen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Stop every effect</source>
        <translation>Jeden Effekt stoppen</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>&amp;Bericht speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (%2), driver %3, kernel %4</source>
        <translation>%1 (%2), Treiber %3, Kernel %4</translation>
    </message>
    <message>
        <source>playing…</source>
        <translation>spielt…</translation>
    </message>
    <message>
        <source>Playing: %1 (blue: rendered, orange: sent)</source>
        <translation>Spielt: %1 (blau: wiedergegeben, orange: gesendet)</translation>
    </message>
    <message>
        <source>Blue: rendered, orange: sent</source>
        <translation>Blau: wiedergegeben, orange: gesendet</translation>
    </message>
    <message>
        <source>Save Force Feedback Report</source>
        <translation>Force-Feedback-Bericht speichern</translation>
    </message>
    <message>
        <source>Reports (*.json);;All files (*)</source>
        <translation>Berichte (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Der Bericht konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>karvo::FieldRanges</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (%3)</source>
        <translation>%1: %2 liegt außerhalb des Bereichs (%3)</translation>
    </message>
</context>
<context>
    <name>karvo::FileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>karvo::GameRuleDialog</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Executable name</source>
        <translation>Name der Programmdatei</translation>
    </message>
    <message>
        <source>rally.exe</source>
        <translation>rally.exe</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>Steam-App-ID</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profil 5</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>The Steam app ID must be a number from 1 to 4294967295.</source>
        <translation>Die Steam-App-ID muss eine Zahl von 1 bis 4294967295 sein.</translation>
    </message>
    <message>
        <source>Give the game&apos;s executable name.</source>
        <translation>Geben Sie den Namen der Programmdatei des Spiels an.</translation>
    </message>
    <message>
        <source>Another rule is named &quot;%1&quot;.</source>
        <translation>Eine andere Regel heißt bereits „%1“.</translation>
    </message>
</context>
<context>
    <name>karvo::GameRules</name>
    <message>
        <source>Steam app %1</source>
        <translation>Steam-App %1</translation>
    </message>
    <message>
        <source>executable %1</source>
        <translation>Programm %1</translation>
    </message>
    <message>
        <source>the rule &quot;%1&quot; already recognises %2</source>
        <translation>die Regel „%1“ erkennt bereits %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the name starts or ends with a space</source>
        <translation>der Name beginnt oder endet mit einem Leerzeichen</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>der Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>give either an executable name or a Steam app ID</source>
        <translation>entweder einen Programmnamen oder eine Steam-App-ID angeben</translation>
    </message>
    <message>
        <source>the executable must be a file name, not a path</source>
        <translation>das Programm muss ein Dateiname sein, kein Pfad</translation>
    </message>
    <message>
        <source>the executable name is empty</source>
        <translation>der Programmname ist leer</translation>
    </message>
    <message>
        <source>the executable name contains a control character</source>
        <translation>der Programmname enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the profile must be 1 to 5</source>
        <translation>das Profil muss 1 bis 5 sein</translation>
    </message>
    <message numerus="yes">
        <source>the name is longer than %n characters</source>
        <translation>
            <numerusform>der Name ist länger als %n Zeichen</numerusform>
            <numerusform>der Name ist länger als %n Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::GamesController</name>
    <message>
        <source>The rule &quot;%1&quot; was not stored: %2.</source>
        <translation>Die Regel „%1“ wurde nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Spiel hinzufügen</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Spiel bearbeiten</translation>
    </message>
</context>
<context>
    <name>karvo::GamesPage</name>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Profil wechseln, wenn ein Spiel startet und endet</translation>
    </message>
    <message>
        <source>&amp;Profile when no game runs</source>
        <translation>&amp;Profil ohne laufendes Spiel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profil 5</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Profil ohne laufendes Spiel</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Recognised by</source>
        <translation>Erkannt an</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>No game has a profile yet. Start a game and press &quot;Add Running Game…&quot; to pick it from what runs, or press &quot;Add Game…&quot; to name it by its Steam app ID or its executable.</source>
        <translation>Noch hat kein Spiel ein Profil. Starten Sie ein Spiel und wählen Sie es mit „Laufendes Spiel…“ aus, oder nennen Sie es mit „Spiel hinzufügen…“ über seine Steam-App-ID oder seine Programmdatei.</translation>
    </message>
    <message>
        <source>Add Game…</source>
        <translation>Spiel hinzufügen…</translation>
    </message>
    <message>
        <source>Add game rule</source>
        <translation>Spielregel hinzufügen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Edit game rule</source>
        <translation>Spielregel bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove game rule</source>
        <translation>Spielregel entfernen</translation>
    </message>
    <message>
        <source>Add Running Game…</source>
        <translation>Laufendes Spiel…</translation>
    </message>
    <message>
        <source>Add running game</source>
        <translation>Laufendes Spiel hinzufügen</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Rules are kept in %1</source>
        <translation>Die Regeln liegen in %1</translation>
    </message>
    <message>
        <source>The rules file cannot be used, so the rules shown stay in effect and cannot be changed here until it is fixed or removed: %1</source>
        <translation>Die Regeldatei ist nicht verwendbar; die angezeigten Regeln bleiben in Kraft und können hier nicht geändert werden, bis sie repariert oder entfernt ist: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
</context>
<context>
    <name>karvo::GraphsPage</name>
    <message>
        <source>Effect Forces</source>
        <translation>Effektkräfte</translation>
    </message>
    <message>
        <source>Effect forces plot</source>
        <translation>Diagramm der Effektkräfte</translation>
    </message>
    <message>
        <source>Calculated Parameters</source>
        <translation>Berechnete Werte</translation>
    </message>
    <message>
        <source>Calculated parameters plot</source>
        <translation>Diagramm der berechneten Werte</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Lenkrad</translation>
    </message>
    <message>
        <source>Wheel position plot</source>
        <translation>Diagramm der Lenkradstellung</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Clipping</translation>
    </message>
    <message>
        <source>Share of the last 10 s at or above the threshold</source>
        <translation>Anteil der letzten 10 s an oder über der Schwelle</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episoden</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Bild gespeichert unter %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Graphs exported to %1</source>
        <translation>Grafiken exportiert nach %1</translation>
    </message>
</context>
<context>
    <name>karvo::GuideController</name>
    <message>
        <source>This copy runs on the simulated wheel base; the check is about a real one on this computer.</source>
        <translation>Diese Kopie läuft mit der simulierten Wheelbase; die Prüfung betrifft eine echte an diesem Computer.</translation>
    </message>
    <message>
        <source>The simulated wheel base could not be started: %1</source>
        <translation>Die simulierte Wheelbase konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Starting a copy with the simulated wheel base</source>
        <translation>Eine Kopie mit der simulierten Wheelbase wird gestartet</translation>
    </message>
</context>
<context>
    <name>karvo::HardwarePage</name>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Hardware-Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Hardware-Einstellungen speichern</translation>
    </message>
    <message>
        <source>Stores the hardware settings on the wheel base</source>
        <translation>Speichert die Hardware-Einstellungen auf der Wheelbase</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Die Einstellungen dieser Seite an die Wheelbase senden</translation>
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
        <translation>PWM-Modus</translation>
    </message>
    <message>
        <source>PWM frequency</source>
        <translation>PWM-Frequenz</translation>
    </message>
    <message>
        <source>M&amp;ode</source>
        <translation>M&amp;odus</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>Fre&amp;quenz</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Encoder pulses per revolution</source>
        <translation>Encoder-Impulse pro Umdrehung</translation>
    </message>
    <message>
        <source>&amp;PPR</source>
        <translation>&amp;PPR</translation>
    </message>
    <message>
        <source>Absolute Encoder</source>
        <translation>Absolutwertgeber</translation>
    </message>
    <message>
        <source>Use Z Index</source>
        <translation>Z-Index verwenden</translation>
    </message>
    <message>
        <source>Reverse Encoder</source>
        <translation>Encoder umkehren</translation>
    </message>
    <message>
        <source>PID Controller</source>
        <translation>PID-Regler</translation>
    </message>
    <message>
        <source>PID mode</source>
        <translation>PID-Modus</translation>
    </message>
    <message>
        <source>PID direction</source>
        <translation>PID-Richtung</translation>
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
        <translation>PID-Abtastzeit in Millisekunden</translation>
    </message>
    <message>
        <source>Mod&amp;e</source>
        <translation>Modu&amp;s</translation>
    </message>
    <message>
        <source>Di&amp;rection</source>
        <translation>&amp;Richtung</translation>
    </message>
    <message>
        <source>Sample &amp;Time (ms)</source>
        <translation>Abtast&amp;zeit (ms)</translation>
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
        <translation>x-Achse min.</translation>
    </message>
    <message>
        <source>X axis minimum</source>
        <translation>X-Achse Minimum</translation>
    </message>
    <message>
        <source>xAxis Max.</source>
        <translation>x-Achse max.</translation>
    </message>
    <message>
        <source>X axis maximum</source>
        <translation>X-Achse Maximum</translation>
    </message>
    <message>
        <source>yAxis Min.</source>
        <translation>y-Achse min.</translation>
    </message>
    <message>
        <source>Y axis minimum</source>
        <translation>Y-Achse Minimum</translation>
    </message>
    <message>
        <source>yAxis Max.</source>
        <translation>y-Achse max.</translation>
    </message>
    <message>
        <source>Y axis maximum</source>
        <translation>Y-Achse Maximum</translation>
    </message>
    <message>
        <source>zAxis Min.</source>
        <translation>z-Achse min.</translation>
    </message>
    <message>
        <source>Z axis minimum</source>
        <translation>Z-Achse Minimum</translation>
    </message>
    <message>
        <source>zAxis Max.</source>
        <translation>z-Achse max.</translation>
    </message>
    <message>
        <source>Z axis maximum</source>
        <translation>Z-Achse Maximum</translation>
    </message>
    <message>
        <source>rxAxis Min.</source>
        <translation>rx-Achse min.</translation>
    </message>
    <message>
        <source>X rotation axis minimum</source>
        <translation>X-Drehachse Minimum</translation>
    </message>
    <message>
        <source>rxAxis Max.</source>
        <translation>rx-Achse max.</translation>
    </message>
    <message>
        <source>X rotation axis maximum</source>
        <translation>X-Drehachse Maximum</translation>
    </message>
    <message>
        <source>ryAxis Min.</source>
        <translation>ry-Achse min.</translation>
    </message>
    <message>
        <source>Y rotation axis minimum</source>
        <translation>Y-Drehachse Minimum</translation>
    </message>
    <message>
        <source>ryAxis Max.</source>
        <translation>ry-Achse max.</translation>
    </message>
    <message>
        <source>Y rotation axis maximum</source>
        <translation>Y-Drehachse Maximum</translation>
    </message>
    <message>
        <source>rzAxis Min.</source>
        <translation>rz-Achse min.</translation>
    </message>
    <message>
        <source>Z rotation axis minimum</source>
        <translation>Z-Drehachse Minimum</translation>
    </message>
    <message>
        <source>rzAxis Max.</source>
        <translation>rz-Achse max.</translation>
    </message>
    <message>
        <source>Z rotation axis maximum</source>
        <translation>Z-Drehachse Maximum</translation>
    </message>
    <message>
        <source>motor.%1: no entry is selected (%2)</source>
        <translation>motor.%1: kein Eintrag ist gewählt (%2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>PWM +/- (H-Bridge)</source>
        <translation>PWM +/- (H-Brücke)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umgekehrt</translation>
    </message>
</context>
<context>
    <name>karvo::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 – Hilfe</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Bedienungsanleitung</translation>
    </message>
    <message>
        <source># Help

The user guide is missing from this build.</source>
        <translation># Hilfe

Die Bedienungsanleitung fehlt in diesem Build.</translation>
    </message>
</context>
<context>
    <name>karvo::JsonReader</name>
    <message>
        <source>missing field</source>
        <translation>Feld fehlt</translation>
    </message>
    <message>
        <source>unknown field</source>
        <translation>unbekanntes Feld</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 liegt außerhalb des Bereichs (%2 bis %3)</translation>
    </message>
</context>
<context>
    <name>karvo::KarvoWheelCli</name>
    <message>
        <source>Usage: karvo-wheel [OPTIONS] %1</source>
        <translation>Aufruf: karvo-wheel [OPTIONEN] %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a time-out in milliseconds (1 to %2)</source>
        <translation>--timeout: &apos;%1&apos; ist keine Zeitgrenze in Millisekunden (1 bis %2)</translation>
    </message>
    <message>
        <source>--lang: unknown language &apos;%1&apos; (use %2)</source>
        <translation>--lang: unbekannte Sprache &apos;%1&apos; (möglich: %2)</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace braucht --simulate</translation>
    </message>
    <message>
        <source>Configures the Karvo wheel base from the command line.</source>
        <translation>Konfiguriert die Karvo-Wheelbase über die Befehlszeile.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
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
        <translation>Optionen:
  --simulate          die simulierte Wheelbase verwenden (über ein mit --simulate gestartetes Fenster)
  --direct            direkt an die Wheelbase senden, nie über das Fenster
  --trace FILE        mit --simulate: jeden Report auf der Leitung an FILE anhängen (die
                      eigene Leitung des Begleitprogramms: bedeutet --direct)
  --json              maschinenlesbare Ausgabe auf stdout
  --timeout MS        die längste Wartezeit auf eine Antwort (Standard 2000)
  --verbose           jede Status- und Protokollzeile auf stderr
  --lang CODE         die Sprache der Texte: %1
  -h, --help          dieser Text; mit einem Befehl dessen Hilfe
  --version           die Version des Programms</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 the device did not answer in time, refused, a write failed,
or a confirmation was declined; 2 usage error or invalid input file;
3 no wheel base found; 4 found but not accessible; 5 another program holds the wheel base.
See karvo-wheel(1).</source>
        <translation>Exit-Codes: 0 erledigt; 1 das Gerät antwortete nicht rechtzeitig, lehnte ab, ein Schreiben schlug fehl
oder eine Bestätigung wurde verweigert; 2 Bedienfehler oder ungültige Eingabedatei;
3 keine Wheelbase gefunden; 4 gefunden, aber kein Zugriff; 5 ein anderes Programm hält die Wheelbase.
Siehe karvo-wheel(1).</translation>
    </message>
    <message>
        <source>no command given; see karvo-wheel --help</source>
        <translation>kein Befehl angegeben; siehe karvo-wheel --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see karvo-wheel --help</source>
        <translation>unbekannter Befehl &apos;%1&apos;; siehe karvo-wheel --help</translation>
    </message>
</context>
<context>
    <name>karvo::LogText</name>
    <message>
        <source>play %1</source>
        <translation>%1 abspielen</translation>
    </message>
    <message>
        <source>check of every effect type</source>
        <translation>Prüfung aller Effekttypen</translation>
    </message>
    <message>
        <source>Force feedback: %1 at %2 % asked over the bus by %3</source>
        <translation>Force Feedback: %1 mit %2 % über den Bus angefordert von %3</translation>
    </message>
    <message>
        <source>Force feedback (asked over the bus): %1</source>
        <translation>Force Feedback (über den Bus angefordert): %1</translation>
    </message>
    <message>
        <source>Not on the session bus (%1): the command line opens the wheel base itself.</source>
        <translation>Nicht am Sitzungsbus (%1): Die Befehlszeile öffnet die Wheelbase selbst.</translation>
    </message>
    <message>
        <source>Exported the Base page to %1</source>
        <translation>Seite „Basis“ exportiert nach %1</translation>
    </message>
    <message>
        <source>Imported profile &quot;%1&quot; into the Base page; Apply or Save sends it to the wheel base</source>
        <translation>Profil „%1“ in die Seite „Basis“ importiert; „Übernehmen“ oder „Speichern“ sendet es an die Wheelbase</translation>
    </message>
    <message>
        <source>Device access rule installed.</source>
        <translation>Gerätezugriffsregel installiert.</translation>
    </message>
    <message>
        <source>Profile %1 loaded; unapplied changes dropped: %2.</source>
        <translation>Profil %1 geladen; nicht übernommene Änderungen verworfen: %2.</translation>
    </message>
    <message>
        <source>The restored profile replaced unapplied changes: %1.</source>
        <translation>Das wiederhergestellte Profil hat nicht übernommene Änderungen ersetzt: %1.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened for reading and writing. Install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d (see the README), then plug the wheel base in again.</source>
        <translation>Die Wheelbase kann nicht zum Lesen und Schreiben geöffnet werden. Installieren Sie die udev-Regel 70-karvo-wheel.rules in /etc/udev/rules.d (siehe README) und stecken Sie die Wheelbase dann erneut ein.</translation>
    </message>
    <message>
        <source>Device found and connected.</source>
        <translation>Gerät gefunden und verbunden.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>die Wheelbase wird von %1 verwendet</translation>
    </message>
    <message>
        <source>Power events are not followed: no system bus</source>
        <translation>Energieereignisse werden nicht verfolgt: kein Systembus</translation>
    </message>
    <message>
        <source>Windows is asking for hibernate Mode</source>
        <translation>Windows fragt nach dem Ruhezustand</translation>
    </message>
    <message>
        <source>Windows is asking for standby Mode</source>
        <translation>Windows fragt nach dem Standby-Modus</translation>
    </message>
    <message>
        <source>Windows is denied to go to hibernate mode</source>
        <translation>Windows wurde der Ruhezustand verweigert</translation>
    </message>
    <message>
        <source> Windows is denied to go to standby mode</source>
        <translation> Windows wurde der Standby-Modus verweigert</translation>
    </message>
    <message>
        <source>Windows is going to hibernate</source>
        <translation>Windows wechselt in den Ruhezustand</translation>
    </message>
    <message>
        <source>Windows is going to standby</source>
        <translation>Windows wechselt in den Standby-Modus</translation>
    </message>
    <message>
        <source>Windows has resumed from critical hibernate mode</source>
        <translation>Windows ist aus dem kritischen Ruhezustand zurückgekehrt</translation>
    </message>
    <message>
        <source>Windows has resumed from hibernate mode</source>
        <translation>Windows ist aus dem Ruhezustand zurückgekehrt</translation>
    </message>
    <message>
        <source>Windows has resumed from standby mode</source>
        <translation>Windows ist aus dem Standby-Modus zurückgekehrt</translation>
    </message>
    <message>
        <source>Windows has resumed to handle an automatic event</source>
        <translation>Windows ist zurückgekehrt, um ein automatisches Ereignis zu behandeln</translation>
    </message>
    <message>
        <source>### !!! This event is not handled! !!! ### ID: %1</source>
        <translation>### !!! Dieses Ereignis wird nicht behandelt! !!! ### ID: %1</translation>
    </message>
    <message>
        <source> Received WMPOWERBROADCAST Id: %1</source>
        <translation> WMPOWERBROADCAST empfangen, ID: %1</translation>
    </message>
    <message>
        <source>Disconnecting from device.</source>
        <translation>Verbindung zum Gerät wird getrennt.</translation>
    </message>
    <message>
        <source>Re-connecting with device.</source>
        <translation>Verbindung zum Gerät wird wiederhergestellt.</translation>
    </message>
    <message>
        <source> Windows is requesting shutdown mode</source>
        <translation> Windows fordert das Herunterfahren an</translation>
    </message>
    <message>
        <source> Windows shutdown mode executed</source>
        <translation> Windows wird heruntergefahren</translation>
    </message>
    <message>
        <source>%1 is not accessible</source>
        <translation>%1 ist nicht zugänglich</translation>
    </message>
    <message>
        <source>Device not accessible</source>
        <translation>Gerät nicht zugänglich</translation>
    </message>
    <message>
        <source>[%1]Failed to send data to device</source>
        <translation>[%1]Daten konnten nicht an das Gerät gesendet werden</translation>
    </message>
    <message>
        <source>Failed to send data to device</source>
        <translation>Daten konnten nicht an das Gerät gesendet werden</translation>
    </message>
    <message>
        <source>Device not ready</source>
        <translation>Gerät nicht bereit</translation>
    </message>
    <message>
        <source>FW Version: %1</source>
        <translation>FW-Version: %1</translation>
    </message>
    <message>
        <source>Profile %1 loaded.</source>
        <translation>Profil %1 geladen.</translation>
    </message>
    <message>
        <source>Profile %1 saved on the wheel base.</source>
        <translation>Profil %1 auf der Wheelbase gespeichert.</translation>
    </message>
    <message>
        <source>Nothing loaded: %1.</source>
        <translation>Nichts geladen: %1.</translation>
    </message>
    <message>
        <source>Nothing saved: %1.</source>
        <translation>Nichts gespeichert: %1.</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2</source>
        <translation>Profil %1 wurde nicht geladen: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2</source>
        <translation>Profil %1 wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2.</source>
        <translation>Profil %1 wurde nicht geladen: %2.</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2.</source>
        <translation>Profil %1 wurde nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>the wheel base refused it (status %1)</source>
        <translation>die Wheelbase hat abgelehnt (Status %1)</translation>
    </message>
    <message>
        <source>no wheel base is connected</source>
        <translation>keine Wheelbase verbunden</translation>
    </message>
    <message>
        <source>Applying profile configuration</source>
        <translation>Profilkonfiguration wird übernommen</translation>
    </message>
    <message>
        <source>%1 was not carried out: %2</source>
        <translation>%1 wurde nicht ausgeführt: %2</translation>
    </message>
    <message>
        <source>the wheel base cannot be opened for reading and writing</source>
        <translation>die Wheelbase kann nicht zum Lesen und Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing saved</source>
        <translation>Nichts gespeichert</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Nichts geladen</translation>
    </message>
    <message>
        <source>Profile %1 applied to the wheel base.</source>
        <translation>Profil %1 auf die Wheelbase übernommen.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Nothing applied</source>
        <translation>Nichts übernommen</translation>
    </message>
    <message>
        <source>Hardware settings read from the wheel base.</source>
        <translation>Hardware-Einstellungen von der Wheelbase gelesen.</translation>
    </message>
    <message>
        <source>Read hardware settings</source>
        <translation>Hardware-Einstellungen lesen</translation>
    </message>
    <message>
        <source>Nothing read</source>
        <translation>Nichts gelesen</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Hardware-Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Hardware settings applied to the wheel base.</source>
        <translation>Hardware-Einstellungen auf die Wheelbase übernommen.</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Hardware-Einstellungen speichern</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Nothing calibrated</source>
        <translation>Nichts kalibriert</translation>
    </message>
    <message>
        <source>Calibration started on the wheel base.</source>
        <translation>Kalibrierung auf der Wheelbase gestartet.</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Nothing centred</source>
        <translation>Nichts zentriert</translation>
    </message>
    <message>
        <source>Centring started on the wheel base.</source>
        <translation>Zentrierung auf der Wheelbase gestartet.</translation>
    </message>
    <message>
        <source>Read firmware version</source>
        <translation>Firmware-Version lesen</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Gerät wiederherstellen</translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Gerät sichern</translation>
    </message>
    <message>
        <source>Nothing restored</source>
        <translation>Nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>Nothing backed up</source>
        <translation>Nichts gesichert</translation>
    </message>
    <message>
        <source>%1 stopped: %2; %3.</source>
        <translation>%1 abgebrochen: %2; %3.</translation>
    </message>
    <message>
        <source>Bus request: %1 from %2</source>
        <translation>Busanfrage: %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>Bus caller %1 has left: %n waiting requests dropped</source>
        <translation>
            <numerusform>Busaufrufer %1 ist gegangen: %n wartende Anfrage verworfen</numerusform>
            <numerusform>Busaufrufer %1 ist gegangen: %n wartende Anfragen verworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written to the wheel base</source>
        <translation>es wurde nichts auf die Wheelbase geschrieben</translation>
    </message>
    <message>
        <source>no profile slot was written</source>
        <translation>kein Profil-Speicherplatz wurde geschrieben</translation>
    </message>
    <message>
        <source>slot %1 written and saved, and the hardware settings</source>
        <translation>Speicherplatz %1 geschrieben und gespeichert, dazu die Hardware-Einstellungen</translation>
    </message>
    <message>
        <source>slot %1 written and saved</source>
        <translation>Speicherplatz %1 geschrieben und gespeichert</translation>
    </message>
    <message>
        <source>the wheel base answered the save of slot %1 with status %2</source>
        <translation>die Wheelbase hat das Speichern von Speicherplatz %1 mit Status %2 beantwortet</translation>
    </message>
    <message>
        <source>the wheel base answered the load of slot %1 with status %2</source>
        <translation>die Wheelbase hat das Laden von Speicherplatz %1 mit Status %2 beantwortet</translation>
    </message>
    <message>
        <source>Reading the firmware version</source>
        <translation>Firmware-Version wird gelesen</translation>
    </message>
    <message>
        <source>Reading profile %1 (slot %2)</source>
        <translation>Profil %1 wird gelesen (Speicherplatz %2)</translation>
    </message>
    <message>
        <source>Reading the hardware settings (slot 11)</source>
        <translation>Hardware-Einstellungen werden gelesen (Speicherplatz 11)</translation>
    </message>
    <message>
        <source>Loading the selected profile again</source>
        <translation>Ausgewähltes Profil wird erneut geladen</translation>
    </message>
    <message>
        <source>The backup holds a value the wheel base may not take: %1; nothing was sent.</source>
        <translation>Die Sicherung enthält einen Wert, den die Wheelbase nicht annehmen darf: %1; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Writing profile %1 (slot %2)</source>
        <translation>Profil %1 wird geschrieben (Speicherplatz %2)</translation>
    </message>
    <message>
        <source>Writing the hardware settings (slot 11)</source>
        <translation>Hardware-Einstellungen werden geschrieben (Speicherplatz 11)</translation>
    </message>
    <message>
        <source>Reading back profile %1 (slot %2)</source>
        <translation>Profil %1 wird zurückgelesen (Speicherplatz %2)</translation>
    </message>
    <message>
        <source>Reading back the hardware settings (slot 11)</source>
        <translation>Hardware-Einstellungen werden zurückgelesen (Speicherplatz 11)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup cancelled</source>
        <translation>Sicherung abgebrochen</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Wiederherstellung abgebrochen</translation>
    </message>
    <message>
        <source>the wheel base did not answer within %1 ms</source>
        <translation>die Wheelbase hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>the wheel base is not connected</source>
        <translation>die Wheelbase ist nicht verbunden</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; es wurde keine Sicherungsdatei geschrieben.</translation>
    </message>
    <message>
        <source>no profile slot was restored</source>
        <translation>kein Profil-Speicherplatz wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>saved, not read back: slot %1</source>
        <translation>gespeichert, nicht zurückgelesen: Speicherplatz %1</translation>
    </message>
    <message>
        <source>all profiles and the hardware settings were saved, not read back</source>
        <translation>alle Profile und die Hardware-Einstellungen wurden gespeichert, nicht zurückgelesen</translation>
    </message>
    <message>
        <source>all five profiles were saved, the hardware settings were not</source>
        <translation>alle fünf Profile wurden gespeichert, die Hardware-Einstellungen nicht</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Die fünf Profile und die Hardware-Einstellungen wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>The wheel base kept other values than the backup holds: %1.</source>
        <translation>Die Wheelbase hat andere Werte behalten, als die Sicherung enthält: %1.</translation>
    </message>
    <message>
        <source>The wheel base holds a value a backup cannot keep: %1; no backup file was written.</source>
        <translation>Die Wheelbase enthält einen Wert, den eine Sicherung nicht aufnehmen kann: %1; es wurde keine Sicherungsdatei geschrieben.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings.</source>
        <translation>Die fünf Profile und die Hardware-Einstellungen wurden gesichert.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Die fünf Profile und die Hardware-Einstellungen wurden in %1 gesichert.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>beschäftigt</translation>
    </message>
    <message>
        <source>the wheel base went away</source>
        <translation>die Wheelbase ist verschwunden</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>das Programm wird beendet</translation>
    </message>
    <message>
        <source>Game started: %1, loading Profile %2</source>
        <translation>Spiel gestartet: %1, Profil %2 wird geladen</translation>
    </message>
    <message>
        <source>Game ended: %1</source>
        <translation>Spiel beendet: %1</translation>
    </message>
    <message>
        <source>Game ended: %1, loading Profile %2</source>
        <translation>Spiel beendet: %1, Profil %2 wird geladen</translation>
    </message>
    <message>
        <source>the hardware settings (slot 11)</source>
        <translation>die Hardware-Einstellungen (Speicherplatz 11)</translation>
    </message>
    <message>
        <source>profile %1 (slot %2)</source>
        <translation>Profil %1 (Speicherplatz %2)</translation>
    </message>
    <message>
        <source>%1 written and saved</source>
        <translation>%1 geschrieben und gespeichert</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Schreibe %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Speichere %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lese %1</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Lesen abgebrochen</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>Schreiben abgebrochen</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; nothing was written.</source>
        <translation>%1; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1; the records were written, not saved.</source>
        <translation>%1; die Datensätze wurden geschrieben, aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>%1 gelesen.</translation>
    </message>
    <message>
        <source>Wrote %1 and saved it.</source>
        <translation>%1 geschrieben und gespeichert.</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>%1 geschrieben.</translation>
    </message>
</context>
<context>
    <name>karvo::MainWindowUi</name>
    <message>
        <source>&amp;Base</source>
        <translation>&amp;Basis</translation>
    </message>
    <message>
        <source>Hard&amp;ware</source>
        <translation>Hard&amp;ware</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>Deb&amp;ug</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Grafiken</translation>
    </message>
    <message>
        <source>Ga&amp;mes</source>
        <translation>Sp&amp;iele</translation>
    </message>
    <message>
        <source>The steering angle selected with &quot;+&quot; and &quot;-&quot; on the Base page; it reaches the wheel base with the next &quot;Apply&quot;</source>
        <translation>Der mit „+“ und „-“ auf der Seite „Basis“ gewählte Lenkwinkel; er erreicht die Wheelbase mit dem nächsten „Übernehmen“</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Export Profile…</source>
        <translation>Profil exportieren…</translation>
    </message>
    <message>
        <source>Import Profile…</source>
        <translation>Profil importieren…</translation>
    </message>
    <message>
        <source>Back Up Device…</source>
        <translation>Gerät sichern…</translation>
    </message>
    <message>
        <source>Restore Device…</source>
        <translation>Gerät wiederherstellen…</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichtung</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Mit dem Desktop starten</translation>
    </message>
    <message>
        <source>Install Device Access Rule…</source>
        <translation>Gerätezugriffsregel installieren…</translation>
    </message>
    <message>
        <source>Test &amp;Force Feedback…</source>
        <translation>&amp;Force Feedback testen…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Check &amp;Setup…</source>
        <translation>Einrichtung &amp;prüfen…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Device Access Rule Installed…</source>
        <translation>Gerätezugriffsregel installiert…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Ausw.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>karvo::NoBasePanel</name>
    <message>
        <source>No wheel base</source>
        <translation>Keine Wheelbase</translation>
    </message>
    <message>
        <source>Check Setup…</source>
        <translation>Einrichtung prüfen…</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Einrichtung prüfen</translation>
    </message>
    <message>
        <source>Checks the setup in order and names the first problem with what to do</source>
        <translation>Prüft die Einrichtung der Reihe nach und nennt das erste Problem mit dem, was zu tun ist</translation>
    </message>
    <message>
        <source>Try the Simulated Wheel Base</source>
        <translation>Simulierte Wheelbase testen</translation>
    </message>
    <message>
        <source>Starts a second copy of the program with a simulated wheel base</source>
        <translation>Startet eine zweite Kopie des Programms mit einer simulierten Wheelbase</translation>
    </message>
    <message>
        <source>No wheel base found</source>
        <translation>Keine Wheelbase gefunden</translation>
    </message>
    <message>
        <source>Check that it is plugged in by USB and switched on: the program finds it by itself.</source>
        <translation>Per USB angeschlossen und eingeschaltet? Das Programm findet sie von selbst.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened</source>
        <translation>Wheelbase nicht zu öffnen</translation>
    </message>
    <message>
        <source>This user may not read and write it: &quot;Check Setup…&quot; says why and what to do.</source>
        <translation>Kein Lese- und Schreibzugriff: „Einrichtung prüfen…“ sagt warum und was zu tun ist.</translation>
    </message>
</context>
<context>
    <name>karvo::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Mit dem Desktop starten</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Numbers and times follow the system&apos;s regional settings</source>
        <translation>Zahlen und Zeiten folgen den Regionaleinstellungen des Systems</translation>
    </message>
    <message>
        <source>Also Setup → Themes</source>
        <translation>Auch unter Einrichtung → Designs</translation>
    </message>
    <message>
        <source>Also Setup → Start with the Desktop; starts hidden in the tray</source>
        <translation>Auch unter Einrichtung → Mit dem Desktop starten; startet verborgen im Systembereich</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Debug-Protokoll</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>In Datei protokollieren</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Debug-Protokolldatei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Also on the Debug page; a relative name is in the working folder</source>
        <translation>Auch auf der Seite „Debug“; ein relativer Name liegt im Arbeitsordner</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Switch profiles per game</source>
        <translation>Profile je Spiel wechseln</translation>
    </message>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Profil wechseln, wenn ein Spiel startet und endet</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Profil ohne laufendes Spiel</translation>
    </message>
    <message>
        <source>Also on the Games page, with the rules for each game</source>
        <translation>Auch auf der Seite „Spiele“, mit den Regeln für jedes Spiel</translation>
    </message>
</context>
<context>
    <name>karvo::RecordJson</name>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 liegt außerhalb des Bereichs (%2)</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 liegt außerhalb des Bereichs einer 32-Bit-Gleitkommazahl</translation>
    </message>
</context>
<context>
    <name>karvo::RunningGamesDialog</name>
    <message>
        <source>Add Running Game</source>
        <translation>Laufendes Spiel hinzufügen</translation>
    </message>
    <message>
        <source>Start the game, then pick it here.</source>
        <translation>Starten Sie das Spiel und wählen Sie es dann hier aus.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Also list the desktop&apos;s helpers, the Windows compatibility layer&apos;s services and the Steam client&apos;s helpers.</source>
        <translation>Auch die Hilfsprogramme des Desktops, die Dienste der Windows-Kompatibilitätsschicht und die Hilfsprogramme des Steam-Clients auflisten.</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>Steam-App-ID</translation>
    </message>
    <message>
        <source>Process name</source>
        <translation>Prozessname</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>karvo::SetupCheck</name>
    <message>
        <source>Wheel base on USB</source>
        <translation>Wheelbase an USB</translation>
    </message>
    <message>
        <source>HID interface and device node</source>
        <translation>HID-Schnittstelle und Geräteknoten</translation>
    </message>
    <message>
        <source>Access to the device node</source>
        <translation>Zugriff auf den Geräteknoten</translation>
    </message>
    <message>
        <source>Free for this program</source>
        <translation>Frei für dieses Programm</translation>
    </message>
    <message>
        <source>Force feedback for games (event node)</source>
        <translation>Force Feedback für Spiele (Event-Knoten)</translation>
    </message>
    <message>
        <source>Power events (logind)</source>
        <translation>Energieereignisse (logind)</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Sitzungsbus</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Systembereich</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Unplug the wheel base and plug it in again.</source>
        <translation>Trennen Sie die Wheelbase und schließen Sie sie wieder an.</translation>
    </message>
    <message>
        <source>The problem above comes first.</source>
        <translation>Das Problem darüber kommt zuerst.</translation>
    </message>
    <message>
        <source>Not checked on this system.</source>
        <translation>Auf diesem System nicht geprüft.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>No event node of the wheel base was found (kernel %1).</source>
        <translation>Kein Event-Knoten der Wheelbase gefunden (Kernel %1).</translation>
    </message>
    <message>
        <source>Load the kernel&apos;s evdev driver and plug the wheel base in again; games need its joystick.</source>
        <translation>Laden Sie den evdev-Treiber des Kernels und schließen Sie die Wheelbase wieder an; Spiele brauchen ihren Joystick.</translation>
    </message>
    <message>
        <source>none read</source>
        <translation>keiner gelesen</translation>
    </message>
    <message>
        <source>driver %1, kernel %2, EV_FF bits %3</source>
        <translation>Treiber %1, Kernel %2, EV_FF-Bits %3</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>%1 offers no force feedback (%2).</source>
        <translation>%1 bietet kein Force Feedback (%2).</translation>
    </message>
    <message>
        <source>The driver bound to the wheel base does not pass force feedback on; games cannot move the wheel.</source>
        <translation>Der an die Wheelbase gebundene Treiber gibt Force Feedback nicht weiter; Spiele können das Lenkrad nicht bewegen.</translation>
    </message>
    <message>
        <source>Games need the joystick&apos;s access for the user at the seat (udev&apos;s uaccess): log in at the seat, or plug the wheel base in again.</source>
        <translation>Spiele brauchen den Zugriff auf den Joystick für den Benutzer am Platz (udevs uaccess): Melden Sie sich am Platz an oder schließen Sie die Wheelbase wieder an.</translation>
    </message>
    <message>
        <source>%1 offers %2 of 11 effect types; missing: %3 (%4).</source>
        <translation>%1 bietet %2 von 11 Effektarten; es fehlen: %3 (%4).</translation>
    </message>
    <message>
        <source>Games that use the missing effects feel nothing of them.</source>
        <translation>Spiele, die die fehlenden Effekte nutzen, spüren nichts davon.</translation>
    </message>
    <message>
        <source>%1 offers all 11 effect types (%2).</source>
        <translation>%1 bietet alle 11 Effektarten (%2).</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (und %1 weitere)</translation>
    </message>
    <message>
        <source>Not on USB, but a HID device with vendor ID 9999 has the node %1.</source>
        <translation>Nicht an USB, aber ein HID-Gerät mit Hersteller-ID 9999 hat den Knoten %1.</translation>
    </message>
    <message>
        <source>To try the program without one, press &quot;Try the Simulated Wheel Base&quot;.</source>
        <translation>Um das Programm ohne eine auszuprobieren, drücken Sie „Simulierte Wheelbase testen“.</translation>
    </message>
    <message>
        <source>To try the program without one, give it --simulate.</source>
        <translation>Um das Programm ohne eine auszuprobieren, geben Sie ihm --simulate.</translation>
    </message>
    <message>
        <source>No USB device with vendor ID 9999 is present.</source>
        <translation>Kein USB-Gerät mit Hersteller-ID 9999 vorhanden.</translation>
    </message>
    <message>
        <source>Plug the wheel base into the computer (not through an unpowered hub) and switch it on; this check then lists it here as &quot;ID 9999:&quot; and four more digits. </source>
        <translation>Schließen Sie die Wheelbase an den Computer an (nicht über einen Hub ohne Stromversorgung) und schalten Sie sie ein; diese Prüfung führt sie dann hier als „ID 9999:“ mit vier weiteren Ziffern auf. </translation>
    </message>
    <message>
        <source>The kernel&apos;s USB HID driver is not loaded (missing: %1).</source>
        <translation>Der USB-HID-Treiber des Kernels ist nicht geladen (fehlt: %1).</translation>
    </message>
    <message>
        <source>Load the kernel modules, then plug the wheel base in again.</source>
        <translation>Laden Sie die Kernel-Module und schließen Sie die Wheelbase dann wieder an.</translation>
    </message>
    <message>
        <source>The USB device has no HID interface.</source>
        <translation>Das USB-Gerät hat keine HID-Schnittstelle.</translation>
    </message>
    <message>
        <source>The wheel base did not start as a HID device: unplug it, plug it in again and switch it on; try another cable or port. If it stays so, its firmware needs a look.</source>
        <translation>Die Wheelbase ist nicht als HID-Gerät gestartet: Trennen Sie sie, schließen Sie sie wieder an und schalten Sie sie ein; versuchen Sie ein anderes Kabel oder einen anderen Anschluss. Bleibt es so, muss ihre Firmware geprüft werden.</translation>
    </message>
    <message>
        <source>Its HID interface is held by the driver &quot;%1&quot;, not by usbhid.</source>
        <translation>Ihre HID-Schnittstelle hält der Treiber „%1“, nicht usbhid.</translation>
    </message>
    <message>
        <source>Another program uses the wheel base through that driver (usbfs is a program using libusb): close it, then plug the wheel base in again.</source>
        <translation>Ein anderes Programm nutzt die Wheelbase über diesen Treiber (usbfs ist ein Programm mit libusb): Schließen Sie es und schließen Sie die Wheelbase dann wieder an.</translation>
    </message>
    <message>
        <source>The kernel&apos;s hidraw driver is not loaded, so the wheel base has no /dev/hidraw node.</source>
        <translation>Der hidraw-Treiber des Kernels ist nicht geladen, daher hat die Wheelbase keinen /dev/hidraw-Knoten.</translation>
    </message>
    <message>
        <source>Load the module, then plug the wheel base in again.</source>
        <translation>Laden Sie das Modul und schließen Sie die Wheelbase dann wieder an.</translation>
    </message>
    <message>
        <source>No driver has taken its HID interface.</source>
        <translation>Kein Treiber hat ihre HID-Schnittstelle übernommen.</translation>
    </message>
    <message>
        <source>Load the USB HID driver, then plug the wheel base in again.</source>
        <translation>Laden Sie den USB-HID-Treiber und schließen Sie die Wheelbase dann wieder an.</translation>
    </message>
    <message>
        <source>Its HID interface has no /dev/hidraw node.</source>
        <translation>Ihre HID-Schnittstelle hat keinen /dev/hidraw-Knoten.</translation>
    </message>
    <message>
        <source> If the node still does not appear, the kernel log (sudo dmesg) says why.</source>
        <translation> Erscheint der Knoten dann noch nicht, sagt das Kernel-Protokoll (sudo dmesg) warum.</translation>
    </message>
    <message>
        <source>%1 can be read and written.</source>
        <translation>%1 kann gelesen und geschrieben werden.</translation>
    </message>
    <message>
        <source>Its nodes can be read and written.</source>
        <translation>Ihre Knoten können gelesen und geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be opened for reading and writing: </source>
        <translation>%1 (%2) kann nicht zum Lesen und Schreiben geöffnet werden: </translation>
    </message>
    <message>
        <source>Install the device access rule: it gives the user at the seat access to the wheel base. You are asked for an administrator&apos;s password.</source>
        <translation>Installieren Sie die Gerätezugriffsregel: Sie gibt dem Benutzer am Platz Zugriff auf die Wheelbase. Sie werden nach dem Administratorpasswort gefragt.</translation>
    </message>
    <message>
        <source>the device access rule is not installed.</source>
        <translation>Die Gerätezugriffsregel ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 is not the rule of this version.</source>
        <translation>%1 ist nicht die Regel dieser Version.</translation>
    </message>
    <message>
        <source>the rule was installed after the wheel base was plugged in.</source>
        <translation>Die Regel wurde installiert, nachdem die Wheelbase angeschlossen wurde.</translation>
    </message>
    <message>
        <source> Or apply the rules to the plugged-in device:</source>
        <translation> Oder wenden Sie die Regeln auf das angeschlossene Gerät an:</translation>
    </message>
    <message>
        <source>udev has not applied the rule %1 to it.</source>
        <translation>udev hat die Regel %1 nicht darauf angewendet.</translation>
    </message>
    <message>
        <source>Reload udev&apos;s rules and apply them to the device, or restart the computer.</source>
        <translation>Laden Sie die Regeln von udev neu und wenden Sie sie auf das Gerät an, oder starten Sie den Computer neu.</translation>
    </message>
    <message>
        <source>logind cannot be asked who is at the seat (%1).</source>
        <translation>logind kann nicht gefragt werden, wer am Platz ist (%1).</translation>
    </message>
    <message>
        <source>you are not in a login session at the seat.</source>
        <translation>Sie sind in keiner Anmeldesitzung am Platz.</translation>
    </message>
    <message>
        <source>you are logged in remotely, not at the seat.</source>
        <translation>Sie sind aus der Ferne angemeldet, nicht am Platz.</translation>
    </message>
    <message>
        <source>your session has no seat.</source>
        <translation>Ihre Sitzung hat keinen Platz.</translation>
    </message>
    <message>
        <source>your session is not the active one at %1.</source>
        <translation>Ihre Sitzung ist nicht die aktive an %1.</translation>
    </message>
    <message>
        <source>The rule gives access to the user of the active session at the computer&apos;s seat: use the program from the desktop there, or switch to that session.</source>
        <translation>Die Regel gibt dem Benutzer der aktiven Sitzung am Platz des Computers Zugriff: Nutzen Sie das Programm vom dortigen Desktop aus oder wechseln Sie in diese Sitzung.</translation>
    </message>
    <message>
        <source>it has not been set up again since the rule was installed.</source>
        <translation>Er wurde seit der Installation der Regel nicht neu eingerichtet.</translation>
    </message>
    <message>
        <source>the user at the seat has not been given access.</source>
        <translation>Der Benutzer am Platz hat keinen Zugriff erhalten.</translation>
    </message>
    <message>
        <source> If that does not help, log out and in again.</source>
        <translation> Hilft das nicht, melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>another program (pid %1)</source>
        <translation>ein anderes Programm (PID %1)</translation>
    </message>
    <message>
        <source>This program holds the wheel base.</source>
        <translation>Dieses Programm hält die Wheelbase.</translation>
    </message>
    <message>
        <source>The window holds the wheel base (%1); the companion&apos;s commands go through it.</source>
        <translation>Das Fenster hält die Wheelbase (%1); die Befehle des Begleitprogramms laufen über es.</translation>
    </message>
    <message>
        <source>The wheel base is in use by %1.</source>
        <translation>Die Wheelbase wird von %1 benutzt.</translation>
    </message>
    <message>
        <source>Close that program; the wheel base is free as soon as it ends.</source>
        <translation>Schließen Sie dieses Programm; die Wheelbase ist frei, sobald es endet.</translation>
    </message>
    <message>
        <source>No other program holds the wheel base.</source>
        <translation>Kein anderes Programm hält die Wheelbase.</translation>
    </message>
    <message>
        <source>logind answers: suspend, resume and the end of the session are followed.</source>
        <translation>logind antwortet: Ruhezustand, Aufwachen und das Ende der Sitzung werden verfolgt.</translation>
    </message>
    <message>
        <source>logind cannot be reached (%1): the wheel base is not let go before the computer sleeps.</source>
        <translation>logind ist nicht erreichbar (%1): Die Wheelbase wird vor dem Ruhezustand nicht freigegeben.</translation>
    </message>
    <message>
        <source>The program finds the wheel base again after a resume by itself. Power events need systemd-logind (or elogind) on the system bus.</source>
        <translation>Das Programm findet die Wheelbase nach dem Aufwachen von selbst wieder. Energieereignisse brauchen systemd-logind (oder elogind) auf dem Systembus.</translation>
    </message>
    <message>
        <source>The session bus answers.</source>
        <translation>Der Sitzungsbus antwortet.</translation>
    </message>
    <message>
        <source>There is no session bus: one window per session, the tray and the companion through the window need it; the companion then uses the wheel base directly.</source>
        <translation>Es gibt keinen Sitzungsbus: Ein Fenster je Sitzung, der Systembereich und das Begleitprogramm über das Fenster brauchen ihn; das Begleitprogramm nutzt die Wheelbase dann direkt.</translation>
    </message>
    <message>
        <source>Start the programs in the desktop session, or give them a bus of their own:</source>
        <translation>Starten Sie die Programme in der Desktop-Sitzung oder geben Sie ihnen einen eigenen Bus:</translation>
    </message>
    <message>
        <source>There is no session bus.</source>
        <translation>Es gibt keinen Sitzungsbus.</translation>
    </message>
    <message>
        <source>The panel has a tray: minimizing hides the window there.</source>
        <translation>Die Leiste hat einen Systembereich: Minimieren versteckt das Fenster dort.</translation>
    </message>
    <message>
        <source>No tray host (StatusNotifierWatcher) runs: minimizing leaves the window in the task bar.</source>
        <translation>Kein Systembereich (StatusNotifierWatcher) läuft: Minimieren lässt das Fenster in der Taskleiste.</translation>
    </message>
    <message>
        <source>Turn on the panel&apos;s tray (status notifier or app indicator support) to hide the window there.</source>
        <translation>Schalten Sie den Systembereich der Leiste ein (Status Notifier oder App Indicator), um das Fenster dort zu verstecken.</translation>
    </message>
    <message>
        <source>A notification service answers.</source>
        <translation>Ein Benachrichtigungsdienst antwortet.</translation>
    </message>
    <message>
        <source>No notification service (org.freedesktop.Notifications): messages of the window hidden in the tray are not shown.</source>
        <translation>Kein Benachrichtigungsdienst (org.freedesktop.Notifications): Meldungen des im Systembereich versteckten Fensters werden nicht angezeigt.</translation>
    </message>
    <message>
        <source>Start the desktop&apos;s notification service.</source>
        <translation>Starten Sie den Benachrichtigungsdienst des Desktops.</translation>
    </message>
    <message>
        <source>%1 is named in sysfs but missing under /dev/input (%2).</source>
        <translation>%1 ist in sysfs genannt, fehlt aber unter /dev/input (%2).</translation>
    </message>
    <message>
        <source>udev has not made the node yet, or has removed it: plug the wheel base in again.</source>
        <translation>udev hat den Knoten noch nicht angelegt oder ihn entfernt: Schließe die Wheelbase erneut an.</translation>
    </message>
    <message>
        <source>udev&apos;s tags could not be read</source>
        <translation>die Tags von udev konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>udev tags it uaccess for the user at the seat</source>
        <translation>udev versieht ihn mit uaccess für den Benutzer am Platz</translation>
    </message>
    <message>
        <source>udev has not tagged it uaccess</source>
        <translation>udev hat ihn nicht mit uaccess versehen</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing by you (%2; %3; %4). </source>
        <translation>%1 kann von dir nicht zum Lesen und Schreiben geöffnet werden (%2; %3; %4). </translation>
    </message>
    <message>
        <source>udev takes it for a joystick but gave it no uaccess tag.</source>
        <translation>udev hält ihn für einen Joystick, hat ihm aber kein uaccess-Tag gegeben.</translation>
    </message>
    <message>
        <source>udev does not take it for a joystick, so it gives the user at the seat no access to it.</source>
        <translation>udev hält ihn nicht für einen Joystick und gibt dem Benutzer am Platz daher keinen Zugriff.</translation>
    </message>
    <message>
        <source>Plug the wheel base in again; if the node stays untagged, udev&apos;s rules for joysticks do not apply to it (see what udev knows of it):</source>
        <translation>Schließe die Wheelbase erneut an; bleibt der Knoten ohne Tag, greifen die Joystick-Regeln von udev nicht (sieh nach, was udev über ihn weiß):</translation>
    </message>
    <message>
        <source>Games started in the active session at the seat get access; ones started from here do not.</source>
        <translation>Spiele, die in der aktiven Sitzung am Platz gestartet werden, erhalten Zugriff; von hier gestartete nicht.</translation>
    </message>
    <message>
        <source> You can read and write it (%1; %2).</source>
        <translation> Du kannst ihn lesen und schreiben (%1; %2).</translation>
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
        <translation>Problem</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Einrichtung prüfen</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Installs the device access rule, asking for an administrator&apos;s password, then checks again</source>
        <translation>Installiert die Gerätezugriffsregel, fragt dazu nach dem Administratorpasswort, und prüft dann erneut</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>First problem: %1</source>
        <translation>Erstes Problem: %1</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nichts hindert die Nutzung der Wheelbase.</translation>
    </message>
    <message>
        <source>No problem found</source>
        <translation>Kein Problem gefunden</translation>
    </message>
    <message>
        <source>“Fix” does this for you.</source>
        <translation>„Beheben“ erledigt das für Sie.</translation>
    </message>
</context>
<context>
    <name>karvo::TMainForm</name>
    <message>
        <source>&amp;Unplug the Wheel Base</source>
        <translation>Wheelbase &amp;trennen</translation>
    </message>
    <message>
        <source>&amp;Plug In the Wheel Base</source>
        <translation>Wheelbase &amp;anschließen</translation>
    </message>
    <message>
        <source>Answer &amp;Slowly (%1 s an Answer)</source>
        <translation>&amp;Langsam antworten (%1 s je Antwort)</translation>
    </message>
    <message>
        <source>Stop &amp;Answering</source>
        <translation>&amp;Nicht mehr antworten</translation>
    </message>
    <message>
        <source>Sim&amp;ulation</source>
        <translation>Si&amp;mulation</translation>
    </message>
</context>
<context>
    <name>karvo::TelemetryHistory</name>
    <message>
        <source>Total Force</source>
        <translation>Gesamtkraft</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Konstante Kraft</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Rampenkraft</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Federkraft</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Dämpferkraft</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Trägheitskraft</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Reibungskraft</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Rechteckkraft</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Dreieckkraft</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Sinuskraft</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Sägezahn auf</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Sägezahn ab</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Anschlagkraft</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Benutzerkraft</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Winkel (°)</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X-Achse</translation>
    </message>
</context>
<context>
    <name>karvo::TrayIcon</name>
    <message>
        <source>%1 (Simulated)</source>
        <translation>%1 (simuliert)</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simuliert</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>karvo::WindowFieldText</name>
    <message>
        <source>%1% is out of range (0% to %2%)</source>
        <translation>%1 % liegt außerhalb des Bereichs (0 % bis %2 %)</translation>
    </message>
</context>
</TS>
