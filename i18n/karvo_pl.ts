<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>karvo::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Wheel base firmware %1</source>
        <translation>Oprogramowanie układowe bazy %1</translation>
    </message>
    <message>
        <source>Wheel base connected; its firmware version has not been read yet</source>
        <translation>Baza podłączona; wersji oprogramowania układowego jeszcze nie odczytano</translation>
    </message>
    <message>
        <source>No wheel base connected</source>
        <translation>Nie podłączono bazy</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Ustawienia: %1</translation>
    </message>
    <message>
        <source>Application log: %1</source>
        <translation>Dziennik aplikacji: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Games: %1</source>
        <translation>Gry: %1</translation>
    </message>
    <message>
        <source>Debug log (with &quot;Log to File&quot;): %1</source>
        <translation>Dziennik debugowania (z „Zapisuj do pliku”): %1</translation>
    </message>
    <message>
        <source>Simulated wheel base: %1</source>
        <translation>Symulowana baza: %1</translation>
    </message>
    <message>
        <source>Files in use:</source>
        <translation>Używane pliki:</translation>
    </message>
</context>
<context>
    <name>karvo::BasePage</name>
    <message>
        <source>Steering</source>
        <translation>Kierowanie</translation>
    </message>
    <message>
        <source>Maximum steering angle</source>
        <translation>Maksymalny kąt skrętu</translation>
    </message>
    <message>
        <source>Degrees of wheel rotation, lock to lock</source>
        <translation>Stopnie obrotu kierownicy, od oporu do oporu</translation>
    </message>
    <message>
        <source>Decrease maximum steering angle</source>
        <translation>Zmniejsz maksymalny kąt skrętu</translation>
    </message>
    <message>
        <source>Increase maximum steering angle</source>
        <translation>Zwiększ maksymalny kąt skrętu</translation>
    </message>
    <message>
        <source>Decrease the maximum steering angle by one degree</source>
        <translation>Zmniejsz maksymalny kąt skrętu o jeden stopień</translation>
    </message>
    <message>
        <source>Increase the maximum steering angle by one degree</source>
        <translation>Zwiększ maksymalny kąt skrętu o jeden stopień</translation>
    </message>
    <message>
        <source>Max &amp;Angle</source>
        <translation>Maks. &amp;kąt</translation>
    </message>
    <message>
        <source>Centerize</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Makes the wheel&apos;s present position its centre</source>
        <translation>Ustawia bieżące położenie kierownicy jako środek</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Starts the wheel base&apos;s calibration</source>
        <translation>Rozpoczyna kalibrację bazy</translation>
    </message>
    <message>
        <source>Force Settings</source>
        <translation>Ustawienia siły</translation>
    </message>
    <message>
        <source>S&amp;top Force</source>
        <translation>Siła ogr&amp;anicznika</translation>
    </message>
    <message>
        <source>Stop force</source>
        <translation>Siła ogranicznika</translation>
    </message>
    <message>
        <source>M&amp;in Force</source>
        <translation>Siła m&amp;in.</translation>
    </message>
    <message>
        <source>Minimum force</source>
        <translation>Siła minimalna</translation>
    </message>
    <message>
        <source>Max Force</source>
        <translation>Siła maks.</translation>
    </message>
    <message>
        <source>Maximum force</source>
        <translation>Siła maksymalna</translation>
    </message>
    <message>
        <source>Advanced Filter</source>
        <translation>Filtr zaawansowany</translation>
    </message>
    <message>
        <source>&amp;Overall</source>
        <translation>&amp;Ogólny</translation>
    </message>
    <message>
        <source>Overall filter</source>
        <translation>Filtr ogólny</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Tłumienie</translation>
    </message>
    <message>
        <source>Damper filter</source>
        <translation>Filtr tłumienia</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Bezwładność</translation>
    </message>
    <message>
        <source>Inertia filter</source>
        <translation>Filtr bezwładności</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Tarcie</translation>
    </message>
    <message>
        <source>Friction filter</source>
        <translation>Filtr tarcia</translation>
    </message>
    <message>
        <source>FFB frequency</source>
        <translation>Częstotliwość FFB</translation>
    </message>
    <message>
        <source>Filter Q factor</source>
        <translation>Współczynnik Q filtra</translation>
    </message>
    <message>
        <source>Filter peak gain</source>
        <translation>Wzmocnienie szczytowe filtra</translation>
    </message>
    <message>
        <source>FFB Frequency</source>
        <translation>Częstotliwość FFB</translation>
    </message>
    <message>
        <source>&amp;Q Factor</source>
        <translation>Współczynnik &amp;Q</translation>
    </message>
    <message>
        <source>Pea&amp;k Gain</source>
        <translation>Wzm. szczy&amp;towe</translation>
    </message>
    <message>
        <source>Game Effects</source>
        <translation>Efekty gry</translation>
    </message>
    <message>
        <source>Enable Te&amp;lemetry</source>
        <translation>Włącz te&amp;lemetrię</translation>
    </message>
    <message>
        <source>Enable telemetry</source>
        <translation>Włącz telemetrię</translation>
    </message>
    <message>
        <source>O&amp;verall</source>
        <translation>Ogól&amp;ne</translation>
    </message>
    <message>
        <source>Game overall gain</source>
        <translation>Gra: wzmocnienie ogólne</translation>
    </message>
    <message>
        <source>Constant Gain</source>
        <translation>Stała</translation>
    </message>
    <message>
        <source>Game constant gain</source>
        <translation>Gra: wzmocnienie stałe</translation>
    </message>
    <message>
        <source>Ramp Gain</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Game ramp gain</source>
        <translation>Gra: wzmocnienie rampy</translation>
    </message>
    <message>
        <source>Spring Gain</source>
        <translation>Sprężyna</translation>
    </message>
    <message>
        <source>Game spring gain</source>
        <translation>Gra: wzmocnienie sprężyny</translation>
    </message>
    <message>
        <source>Damper Gain</source>
        <translation>Tłumienie</translation>
    </message>
    <message>
        <source>Game damper gain</source>
        <translation>Gra: wzmocnienie tłumienia</translation>
    </message>
    <message>
        <source>Inertia Gain</source>
        <translation>Bezwładność</translation>
    </message>
    <message>
        <source>Game inertia gain</source>
        <translation>Gra: wzmocnienie bezwładności</translation>
    </message>
    <message>
        <source>Friction Gain</source>
        <translation>Tarcie</translation>
    </message>
    <message>
        <source>Game friction gain</source>
        <translation>Gra: wzmocnienie tarcia</translation>
    </message>
    <message>
        <source>Square Gain</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Game square gain</source>
        <translation>Gra: wzmocnienie prostokąta</translation>
    </message>
    <message>
        <source>Triangle Gain</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Game triangle gain</source>
        <translation>Gra: wzmocnienie trójkąta</translation>
    </message>
    <message>
        <source>Sine Gain</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Game sine gain</source>
        <translation>Gra: wzmocnienie sinusa</translation>
    </message>
    <message>
        <source>Sawtooth Up</source>
        <translation>Piła w górę</translation>
    </message>
    <message>
        <source>Game sawtooth up gain</source>
        <translation>Gra: wzmocnienie piły narastającej</translation>
    </message>
    <message>
        <source>Sawtooth Down</source>
        <translation>Piła w dół</translation>
    </message>
    <message>
        <source>Game sawtooth down gain</source>
        <translation>Gra: wzmocnienie piły opadającej</translation>
    </message>
    <message>
        <source>User Effects</source>
        <translation>Efekty użytkownika</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Sprężyna</translation>
    </message>
    <message>
        <source>%1 effect</source>
        <translation>Efekt: %1</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>%1 force</source>
        <translation>%1: siła</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1: wzmocnienie</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Effect offset</source>
        <translation>Przesunięcie efektu</translation>
    </message>
    <message>
        <source>Effect gain</source>
        <translation>Wzmocnienie efektu</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Effect saturation</source>
        <translation>Nasycenie efektu</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Współczynnik</translation>
    </message>
    <message>
        <source>Effect coefficient</source>
        <translation>Współczynnik efektu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Wyślij ustawienia tej strony do bazy</translation>
    </message>
    <message>
        <source>Not applied yet</source>
        <translation>Jeszcze nie zastosowano</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>Pro&amp;file</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Wczytaj profil</translation>
    </message>
    <message>
        <source>Loads the chosen profile on the wheel base</source>
        <translation>Wczytuje wybrany profil w bazie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Saves the settings on the wheel base into the chosen profile</source>
        <translation>Zapisuje ustawienia bazy w wybranym profilu</translation>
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
        <translation>Użyj wbudowanej symulowanej bazy.</translation>
    </message>
    <message>
        <source>With --simulate: append every report on the wire to &lt;file&gt;.</source>
        <translation>Z --simulate: dopisuj każdy raport z łącza do &lt;file&gt;.</translation>
    </message>
    <message>
        <source>With --simulate: statistics rate off, gentle (default), 1khz or max.</source>
        <translation>Z --simulate: częstość statystyk off, gentle (domyślnie), 1khz lub max.</translation>
    </message>
    <message>
        <source>Start in the system tray (minimized where there is none).</source>
        <translation>Uruchom w zasobniku systemowym (zminimalizowany, gdy go brak).</translation>
    </message>
    <message>
        <source>Show the texts in this language: en, de, fr, es, it, pl or pt_BR (default: the one chosen in Preferences).</source>
        <translation>Pokazuj teksty w tym języku: en, de, fr, es, it, pl lub pt_BR (domyślnie: wybrany w Preferencjach).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>opcja „%1” wymaga wartości</translation>
    </message>
    <message>
        <source>unknown statistics rate &quot;%1&quot; (use off, gentle, 1khz or max)</source>
        <translation>nieznana częstość statystyk „%1” (użyj off, gentle, 1khz lub max)</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (use %2)</source>
        <translation>nieznany język „%1” (użyj %2)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace wymaga --simulate</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Try &quot;karvo-wheel-config --help&quot; for the options.</source>
        <translation>Spróbuj „karvo-wheel-config --help”, aby zobaczyć opcje.</translation>
    </message>
    <message>
        <source>%1 (simulated wheel base)</source>
        <translation>%1 (symulowana baza)</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2); its window is shown.</source>
        <translation>%1 już działa (pid %2); jego okno zostało pokazane.</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2).</source>
        <translation>%1 już działa (pid %2).</translation>
    </message>
    <message>
        <source>Usage: karvo-wheel-config [options]</source>
        <translation>Użycie: karvo-wheel-config [opcje]</translation>
    </message>
    <message>
        <source>Karvo Wheel Configuration: finds the Karvo wheel base, edits its configuration and profiles, and shows what it streams.</source>
        <translation>Karvo Wheel Configuration: znajduje bazę Karvo, edytuje jej konfigurację i profile oraz pokazuje, co przesyła.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s own options (-platform, -style, -session, ...) are accepted too.</source>
        <translation>Przyjmowane są też własne opcje toolkitu (-platform, -style, -session, ...).</translation>
    </message>
    <message>
        <source>The command-line companion is karvo-wheel; see man karvo-wheel-config.</source>
        <translation>Programem wiersza poleceń jest karvo-wheel; zobacz man karvo-wheel-config.</translation>
    </message>
</context>
<context>
    <name>karvo::CommandTable</name>
    <message>
        <source>link, device node, product name, firmware version</source>
        <translation>połączenie, węzeł urządzenia, nazwa produktu, wersja oprogramowania</translation>
    </message>
    <message>
        <source>Finds the wheel base, asks for its firmware version and prints the link,
the device node, the product name and the firmware version.</source>
        <translation>Znajduje bazę, pyta o wersję oprogramowania układowego i wypisuje połączenie,
węzeł urządzenia, nazwę produktu i wersję oprogramowania układowego.</translation>
    </message>
    <message>
        <source>load or save profile N (1 to 5)</source>
        <translation>wczytaj lub zapisz profil N (od 1 do 5)</translation>
    </message>
    <message>
        <source>profile load N   Loads profile N (1 to 5) as the window&apos;s &quot;Load&quot; button does,
                 then writes the loaded settings back once the wheel base has
                 answered, and stores N as the active profile, so that the next
                 start of the window applies the same profile.
profile save N   Saves profile N as the window&apos;s &quot;Save&quot; button does: the
                 profile&apos;s current settings are written and stored in the wheel
                 base; N becomes the active profile.</source>
        <translation>profile load N   Wczytuje profil N (od 1 do 5) jak przycisk „Wczytaj” w oknie,
                 potem zapisuje wczytane ustawienia z powrotem, gdy baza
                 odpowie, i zachowuje N jako aktywny profil, aby następne
                 uruchomienie okna zastosowało ten sam profil.
profile save N   Zapisuje profil N jak przycisk „Zapisz” w oknie: bieżące
                 ustawienia profilu są zapisywane i zachowywane w
                 bazie; N staje się aktywnym profilem.</translation>
    </message>
    <message>
        <source>the records of a profile slot or the hardware records</source>
        <translation>rekordy slotu profilu lub sprzętu</translation>
    </message>
    <message>
        <source>Reads the records of profile N&apos;s slot (the active profile without --profile), or
with &apos;hardware&apos; the motor and joystick records, and prints them as
RECORD.FIELD=VALUE lines in the field names of the profile file format and the
numbers and units the window shows (wheelBase.totalForceGain=30%); with --raw,
the wire values of the format (3000); with --json, the format&apos;s record objects.</source>
        <translation>Odczytuje rekordy ze slotu profilu N (bez --profile aktywny profil) lub
z &apos;hardware&apos; rekordy motor i joystick i wypisuje je jako wiersze
RECORD.FIELD=VALUE z nazwami pól formatu pliku profilu oraz
liczbami i jednostkami z okna (wheelBase.totalForceGain=30%); z --raw
wartości protokołu (3000); z --json obiekty rekordów formatu.</translation>
    </message>
    <message>
        <source>change fields of a profile slot or of the hardware</source>
        <translation>zmień pola slotu profilu lub sprzętu</translation>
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
        <translation>Zmienia pola w slocie profilu N (rekordy wheelBase i userEffect) lub, z
&apos;hardware&apos;, w rekordach sprzętu (motor i joystick), na przykład
  karvo-wheel set wheelBase.steeringAngle=900 userEffect.enableSpring=false
Wartości to liczby z okna; wzmocnienie wymaga jednostki (wheelBase.totalForceGain=30%),
a lista przyjmuje tekst lub numer pozycji. Z --raw są to wartości protokołu
(--raw wheelBase.totalForceGain=3000). Każda jest sprawdzana jak przy imporcie pliku,
wszystkie przed wysłaniem czegokolwiek. Slot jest odczytywany, zmieniany i zapisywany tak,
jak zapisuje go „Zastosuj” w oknie; --save zachowuje go potem w bazie.</translation>
    </message>
    <message>
        <source>write profile N to a profile file</source>
        <translation>zapisz profil N do pliku profilu</translation>
    </message>
    <message>
        <source>Reads profile N&apos;s slot and writes it to FILE in the profile file format.</source>
        <translation>Odczytuje slot profilu N i zapisuje go do FILE w formacie pliku profilu.</translation>
    </message>
    <message>
        <source>write a profile file to profile N</source>
        <translation>zapisz plik profilu do profilu N</translation>
    </message>
    <message>
        <source>Checks the profile file FILE whole, then writes its records to profile N&apos;s slot;
--save then stores them in the wheel base. A file with a fault changes nothing
and ends with exit code 2.</source>
        <translation>Sprawdza cały plik profilu FILE, potem zapisuje jego rekordy w slocie profilu N;
--save zachowuje je potem w bazie. Plik z błędem niczego nie zmienia
i kończy się kodem wyjścia 2.</translation>
    </message>
    <message>
        <source>the five profiles and the hardware settings into a backup file</source>
        <translation>pięć profili i ustawienia sprzętu do pliku kopii</translation>
    </message>
    <message>
        <source>Loads and reads each profile slot and the hardware slot, then loads the active
profile again, and writes everything to FILE. The file is written only when
every answer has come.</source>
        <translation>Wczytuje i odczytuje każdy slot profilu i slot sprzętu, potem ponownie wczytuje aktywny
profil i zapisuje wszystko do FILE. Plik jest zapisywany dopiero, gdy
nadejdą wszystkie odpowiedzi.</translation>
    </message>
    <message>
        <source>a backup file back into the wheel base</source>
        <translation>plik kopii z powrotem do bazy</translation>
    </message>
    <message>
        <source>Checks the backup file FILE whole, then writes and saves each profile slot and the
hardware settings, and loads the active profile again. Asks first unless --yes is
given; without a terminal to ask on, --yes is needed.</source>
        <translation>Sprawdza cały plik kopii FILE, potem zapisuje i zachowuje każdy slot profilu oraz
ustawienia sprzętu i ponownie wczytuje aktywny profil. Najpierw pyta, chyba że podano
--yes; bez terminala do zadania pytania --yes jest wymagane.</translation>
    </message>
    <message>
        <source>start the calibration of the wheel</source>
        <translation>rozpocznij kalibrację kierownicy</translation>
    </message>
    <message>
        <source>Starts the calibration of the wheel, for profile N or the active profile.</source>
        <translation>Rozpoczyna kalibrację kierownicy dla profilu N lub aktywnego profilu.</translation>
    </message>
    <message>
        <source>centre the wheel</source>
        <translation>wyśrodkuj kierownicę</translation>
    </message>
    <message>
        <source>Centres the wheel, for profile N or the active profile.</source>
        <translation>Wyśrodkowuje kierownicę dla profilu N lub aktywnego profilu.</translation>
    </message>
    <message>
        <source>live statistics</source>
        <translation>statystyki na żywo</translation>
    </message>
    <message>
        <source>Shows the statistics that the wheel base streams (encoder, PWM, calculated
forces, effect forces, joystick axes) as a table that refreshes, in the numbers
the window&apos;s &quot;Debug&quot; page shows (with --raw, the wire values), or with --json
as one JSON object per line and record, keyed by the record&apos;s field names
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Runs for S
seconds, or until interrupted; ends with exit code 1 when the stream stops for
longer than the time-out.</source>
        <translation>Pokazuje statystyki przesyłane przez bazę (enkoder, PWM, obliczone
siły, siły efektów, osie joysticka) jako odświeżaną tabelę z liczbami
ze strony „Debugowanie” okna (z --raw wartości protokołu) lub z --json
jako jeden obiekt JSON na wiersz i rekord, z nazwami pól rekordu jako kluczami
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Działa S
sekund lub do przerwania; kończy się kodem 1, gdy strumień ustanie na dłużej
niż limit czasu.</translation>
    </message>
    <message>
        <source>force feedback through the kernel, checked against what the base renders</source>
        <translation>force feedback przez jądro, sprawdzany z tym, co oddaje baza</translation>
    </message>
    <message>
        <source>the rules that load a profile per game</source>
        <translation>reguły wczytujące profil dla gry</translation>
    </message>
    <message>
        <source>what keeps the wheel base from being used, and what to do</source>
        <translation>co przeszkadza w używaniu bazy i co zrobić</translation>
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
        <translation>Sprawdza po kolei, czego potrzebuje baza: czy jest na USB, jej interfejs HID
i węzeł /dev/hidraw, dostęp do węzła (reguła dostępu do urządzenia zainstalowana i
zastosowana, użytkownik przy stanowisku) oraz czy żaden inny program jej nie trzyma; potem to, czego
okno używa obok: logind, magistrali sesji, zasobnika, usługi powiadomień.
Wypisuje jeden wiersz na sprawdzenie i co zrobić z pierwszym problemem; z --json
każde sprawdzenie z jego id, stanem, wynikiem i radą.
--fix instaluje regułę dostępu do urządzenia, gdy jej brak jest pierwszym problemem (pytając
o hasło administratora przez pkexec), po czym sprawdza ponownie.
Kod wyjścia 0, gdy nic nie przeszkadza w używaniu bazy, w przeciwnym razie kod
pierwszego problemu: 3 brak bazy, 4 brak dostępu, 5 używana przez inny program.</translation>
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
        <translation>ffb info           Joystick bazy (jej węzeł zdarzeń) i to, co oferuje:
                   nazwa, identyfikatory, osie, typy efektów, ile efektów mieści,
                   wzmocnienie i autocentrowanie, sterownik i jądro.
ffb play EFFECT [--strength P%] [--seconds S] [--yes]
                   Odtwarza jeden krótki standardowy wzór EFFECT (constant, ramp,
                   spring, damper, inertia, friction, square, triangle, sine,
                   saw-up, saw-down) przez jądro przez S sekund (najwyżej 2)
                   i mówi, co baza odtworzyła.
ffb check [--strength P%] [--yes]
                   Odtwarza kolejno każdy typ efektu i wypisuje każdy
                   werdykt oraz wiersz podsumowania; z --json raport.
Siła (domyślnie 25 %, najwyżej 100 %) ogranicza własny poziom, wielkość lub
współczynniki każdego efektu; wzmocnienie i autocentrowanie urządzenia nie są nigdy zapisywane. Kierownica
się porusza: play i check najpierw pytają, chyba że podano --yes, a bez terminala do
zadania pytania --yes jest wymagane. Kod wyjścia 0, gdy każdy odtworzony efekt dotarł do bazy, 1,
gdy któryś nie dotarł; 3, 4 lub 5, gdy brak bazy lub jej węzła zdarzeń, nie można go
otworzyć albo jest zajęty. Gdy działa okno w tym samym trybie, to ono jest proszone o odtworzenie
(po potwierdzeniu tutaj): pokazuje, co gra, i odpowiada werdyktami.</translation>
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
        <translation>games list                  przełącznik, profil domyślny i reguły
games add NAME (--exe NAME | --steam-app ID) --profile N
                            reguła: gra NAME, rozpoznawana po nazwie pliku wykonywalnego
                            lub identyfikatorze aplikacji Steam, wczytuje profil N, gdy się uruchamia
games remove NAME           usuwa regułę o tej nazwie
games default N|none        profil wczytywany, gdy kończy się ostatnia gra
games enable on|off         zmienia profile dla gry lub nie
Reguły są w games.json w folderze ustawień okna. Z --json każde
polecenie wypisuje reguły po zmianie jako jeden dokument JSON.</translation>
    </message>
</context>
<context>
    <name>karvo::CompanionText</name>
    <message>
        <source>--profile needs a profile number, 1 to 5</source>
        <translation>--profile wymaga numeru profilu, od 1 do 5</translation>
    </message>
    <message>
        <source>--profile: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>--profile: &apos;%1&apos; nie jest numerem profilu (od 1 do 5)</translation>
    </message>
    <message>
        <source>the active profile stored in %1 (ActiveProfile=%2 in [Profiles]) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>aktywny profil zapisany w %1 (ActiveProfile=%2 w [Profiles]) nie jest żadnym z profili od 1 do 5; wskaż jeden przez --profile N</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>profile: unknown action &apos;%1&apos; (load or save)</source>
        <translation>profile: nieznana czynność &apos;%1&apos; (load lub save)</translation>
    </message>
    <message>
        <source>profile %1 needs a profile number, 1 to 5</source>
        <translation>profile %1 wymaga numeru profilu, od 1 do 5</translation>
    </message>
    <message>
        <source>profile %1: &apos;%2&apos; is not a profile number (1 to 5)</source>
        <translation>profile %1: &apos;%2&apos; nie jest numerem profilu (od 1 do 5)</translation>
    </message>
    <message>
        <source>export needs a profile number and a file</source>
        <translation>export wymaga numeru profilu i pliku</translation>
    </message>
    <message>
        <source>export: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>export: &apos;%1&apos; nie jest numerem profilu (od 1 do 5)</translation>
    </message>
    <message>
        <source>import needs a file and a profile number</source>
        <translation>import wymaga pliku i numeru profilu</translation>
    </message>
    <message>
        <source>import: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>import: &apos;%1&apos; nie jest numerem profilu (od 1 do 5)</translation>
    </message>
    <message>
        <source>backup needs a file</source>
        <translation>backup wymaga pliku</translation>
    </message>
    <message>
        <source>restore needs a file</source>
        <translation>restore wymaga pliku</translation>
    </message>
    <message>
        <source>restore replaces every profile and the hardware settings; add --yes</source>
        <translation>restore zastępuje każdy profil i ustawienia sprzętu; dodaj --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was changed</source>
        <translation>anulowano; niczego nie zmieniono</translation>
    </message>
    <message>
        <source>profile needs &apos;load N&apos; or &apos;save N&apos;</source>
        <translation>profile wymaga &apos;load N&apos; lub &apos;save N&apos;</translation>
    </message>
    <message>
        <source>--profile and hardware exclude each other</source>
        <translation>--profile i hardware wykluczają się</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not RECORD.FIELD=VALUE</source>
        <translation>&apos;%1&apos; nie ma postaci RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>%1 is a hardware record: use &apos;set hardware&apos;</source>
        <translation>%1 to rekord sprzętu: użyj &apos;set hardware&apos;</translation>
    </message>
    <message>
        <source>%1 is a profile record: leave out &apos;hardware&apos;</source>
        <translation>%1 to rekord profilu: pomiń &apos;hardware&apos;</translation>
    </message>
    <message>
        <source>unknown record &apos;%1&apos; (%2)</source>
        <translation>nieznany rekord &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>set needs at least one RECORD.FIELD=VALUE</source>
        <translation>set wymaga co najmniej jednego RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>--seconds needs a number of seconds</source>
        <translation>--seconds wymaga liczby sekund</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a positive number of seconds</source>
        <translation>--seconds: &apos;%1&apos; nie jest dodatnią liczbą sekund</translation>
    </message>
    <message>
        <source>the wheel base sent no statistics within %1 ms</source>
        <translation>baza nie wysłała statystyk w ciągu %1 ms</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>%1 loaded (slot %2) and applied; it is the active profile now.</source>
        <translation>%1 wczytany (slot %2) i zastosowany; jest teraz aktywnym profilem.</translation>
    </message>
    <message>
        <source>%1 saved (slot %2).</source>
        <translation>%1 zapisany (slot %2).</translation>
    </message>
    <message>
        <source>Calibration started (%1, slot %2).</source>
        <translation>Kalibracja rozpoczęta (%1, slot %2).</translation>
    </message>
    <message>
        <source>Centring started (%1, slot %2).</source>
        <translation>Wyśrodkowanie rozpoczęte (%1, slot %2).</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Połączenie:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Urządzenie:</translation>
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
        <translation>Kierownica się poruszy. Czy ręce są z dala od kierownicy albo pewnie na niej? [y/N] </translation>
    </message>
    <message>
        <source>the wheel will move; add --yes</source>
        <translation>kierownica się poruszy; dodaj --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was played</source>
        <translation>anulowano; nic nie zostało odtworzone</translation>
    </message>
    <message>
        <source>the window answered with a node that is not valid: %1</source>
        <translation>okno odpowiedziało nieprawidłowym węzłem: %1</translation>
    </message>
    <message>
        <source>the window answered with a report that is not valid: %1</source>
        <translation>okno odpowiedziało nieprawidłowym raportem: %1</translation>
    </message>
    <message>
        <source>ffb needs info, play or check</source>
        <translation>ffb wymaga info, play lub check</translation>
    </message>
    <message>
        <source>ffb: &apos;%1&apos; is not info, play or check</source>
        <translation>ffb: &apos;%1&apos; to nie info, play ani check</translation>
    </message>
    <message>
        <source>--strength needs a percentage</source>
        <translation>--strength wymaga wartości procentowej</translation>
    </message>
    <message>
        <source>--strength: &apos;%1&apos; is not a percentage from 1 to 100</source>
        <translation>--strength: &apos;%1&apos; nie jest wartością procentową od 1 do 100</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a number of seconds above 0, at most 2</source>
        <translation>--seconds: &apos;%1&apos; nie jest liczbą sekund większą od 0, najwyżej 2</translation>
    </message>
    <message>
        <source>ffb play needs an effect</source>
        <translation>ffb play wymaga efektu</translation>
    </message>
    <message>
        <source>ffb play: &apos;%1&apos; is not one of constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</source>
        <translation>ffb play: &apos;%1&apos; nie jest żadnym z constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</translation>
    </message>
    <message>
        <source>the check did not end within %1 s</source>
        <translation>sprawdzanie nie zakończyło się w ciągu %1 s</translation>
    </message>
    <message>
        <source>stopped by a signal; every effect was erased</source>
        <translation>zatrzymano sygnałem; każdy efekt został usunięty</translation>
    </message>
    <message>
        <source>Hardware settings</source>
        <translation>Ustawienia sprzętu</translation>
    </message>
    <message>
        <source>%1 (slot %2) written and saved.</source>
        <translation>%1 (slot %2) wysłano i zapisano.</translation>
    </message>
    <message>
        <source>%1 (slot %2) written; not saved (add --save to keep it).</source>
        <translation>%1 (slot %2) wysłano; nie zapisano (dodaj --save, aby go zachować).</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 zapisano do %2.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3) and saved.</source>
        <translation>%1 wysłano do profilu %2 (slot %3) i zapisano.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3); not saved (add --save to keep it).</source>
        <translation>%1 wysłano do profilu %2 (slot %3); nie zapisano (dodaj --save, aby go zachować).</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 podano więcej niż raz</translation>
    </message>
    <message>
        <source>--exe needs an executable name</source>
        <translation>--exe wymaga nazwy pliku wykonywalnego</translation>
    </message>
    <message>
        <source>--steam-app needs a Steam app ID</source>
        <translation>--steam-app wymaga identyfikatora aplikacji Steam</translation>
    </message>
    <message>
        <source>games add needs a game&apos;s name</source>
        <translation>games add wymaga nazwy gry</translation>
    </message>
    <message>
        <source>--exe and --steam-app exclude each other</source>
        <translation>--exe i --steam-app wykluczają się</translation>
    </message>
    <message>
        <source>games add needs --exe NAME or --steam-app ID</source>
        <translation>games add wymaga --exe NAME lub --steam-app ID</translation>
    </message>
    <message>
        <source>games add needs --profile N</source>
        <translation>games add wymaga --profile N</translation>
    </message>
    <message>
        <source>--steam-app: &apos;%1&apos; is not a Steam app ID (1 to 4294967295)</source>
        <translation>--steam-app: &apos;%1&apos; nie jest identyfikatorem aplikacji Steam (od 1 do 4294967295)</translation>
    </message>
    <message>
        <source>cannot add &apos;%1&apos;: %2</source>
        <translation>nie można dodać &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>games needs &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; or &apos;enable&apos;</source>
        <translation>games wymaga &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; lub &apos;enable&apos;</translation>
    </message>
    <message>
        <source>games remove needs a game&apos;s name</source>
        <translation>games remove wymaga nazwy gry</translation>
    </message>
    <message>
        <source>games default needs a profile number, 1 to 5, or &apos;none&apos;</source>
        <translation>games default wymaga numeru profilu, od 1 do 5, lub &apos;none&apos;</translation>
    </message>
    <message>
        <source>games default: &apos;%1&apos; is not a profile number (1 to 5) or &apos;none&apos;</source>
        <translation>games default: &apos;%1&apos; nie jest numerem profilu (od 1 do 5) ani &apos;none&apos;</translation>
    </message>
    <message>
        <source>games enable needs &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable wymaga &apos;on&apos; lub &apos;off&apos;</translation>
    </message>
    <message>
        <source>games enable: &apos;%1&apos; is not &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable: &apos;%1&apos; to ani &apos;on&apos;, ani &apos;off&apos;</translation>
    </message>
    <message>
        <source>games: unknown action &apos;%1&apos; (list, add, remove, default or enable)</source>
        <translation>games: nieznana czynność &apos;%1&apos; (list, add, remove, default lub enable)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>on</source>
        <translation>włączone</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>Switching: %1</source>
        <translation>Zmiana profilu dla gry: %1</translation>
    </message>
    <message>
        <source>Default profile: %1</source>
        <translation>Profil domyślny: %1</translation>
    </message>
    <message>
        <source>No game rules.</source>
        <translation>Brak reguł gier.</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>GRA</translation>
    </message>
    <message>
        <source>RECOGNISED BY</source>
        <translation>ROZPOZNAWANA PO</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>a rule named &apos;%1&apos; exists already</source>
        <translation>reguła o nazwie &apos;%1&apos; już istnieje</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;: %2, Profile %3</source>
        <translation>Dodano &quot;%1&quot;: %2, profil %3</translation>
    </message>
    <message>
        <source>no rule named &apos;%1&apos;</source>
        <translation>brak reguły o nazwie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;</source>
        <translation>Usunięto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the read of Profile %1</source>
        <translation>odczyt profilu %1</translation>
    </message>
    <message>
        <source>the read of the hardware settings</source>
        <translation>odczyt ustawień sprzętu</translation>
    </message>
    <message>
        <source>the firmware request</source>
        <translation>zapytanie o firmware</translation>
    </message>
    <message>
        <source>the status</source>
        <translation>odczyt stanu</translation>
    </message>
    <message>
        <source>the window did not answer %1 within %2 ms</source>
        <translation>okno nie odpowiedziało na %1 w ciągu %2 ms</translation>
    </message>
    <message>
        <source>the window did not carry out %1: %2 (%3)</source>
        <translation>okno odrzuciło %1: %2 (%3)</translation>
    </message>
    <message>
        <source>no wheel base found (the window on the session bus has none)</source>
        <translation>nie znaleziono bazy (okno na magistrali sesji nie ma żadnej)</translation>
    </message>
    <message>
        <source>the wheel base %1 (%2) cannot be opened for reading and writing; install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d and plug it in again</source>
        <translation>nie można otworzyć bazy %1 (%2) do odczytu i zapisu; zainstaluj regułę udev 70-karvo-wheel.rules w /etc/udev/rules.d i podłącz ją ponownie</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>baza jest używana przez %1</translation>
    </message>
    <message>
        <source>the window&apos;s active profile (%1) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>aktywny profil okna (%1) nie jest żadnym z profili od 1 do 5; wskaż jeden przez --profile N</translation>
    </message>
    <message>
        <source>the wheel base did not answer the firmware request within %1 ms (asked the window)</source>
        <translation>baza nie odpowiedziała na zapytanie o firmware w ciągu %1 ms (zapytano okno)</translation>
    </message>
    <message>
        <source>the load of %1</source>
        <translation>wczytanie %1</translation>
    </message>
    <message>
        <source>the save of %1</source>
        <translation>zapis %1</translation>
    </message>
    <message>
        <source>the calibration</source>
        <translation>kalibrację</translation>
    </message>
    <message>
        <source>the centring</source>
        <translation>wyśrodkowanie</translation>
    </message>
    <message>
        <source>the window answered %1 with no JSON object</source>
        <translation>okno odpowiedziało na %1 bez obiektu JSON</translation>
    </message>
    <message>
        <source>the window answered %1 with a record that is not valid: %2</source>
        <translation>okno odpowiedziało na %1 nieprawidłowym rekordem: %2</translation>
    </message>
    <message>
        <source>the read of %1</source>
        <translation>odczyt %1</translation>
    </message>
    <message>
        <source>the write of %1</source>
        <translation>zapis %1</translation>
    </message>
    <message>
        <source>the write of the hardware settings</source>
        <translation>zapis ustawień sprzętu</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>kopię zapasową</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; nie zapisano pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>the restore</source>
        <translation>przywracanie</translation>
    </message>
    <message>
        <source>the force-feedback node</source>
        <translation>zapytanie o węzeł force feedback</translation>
    </message>
    <message>
        <source>the play of %1</source>
        <translation>odtworzenie %1</translation>
    </message>
    <message>
        <source>the force-feedback check</source>
        <translation>sprawdzenie force feedback</translation>
    </message>
    <message>
        <source>no wheel base found (no HID device with vendor ID 0x%1)</source>
        <translation>nie znaleziono bazy (brak urządzenia HID o identyfikatorze producenta 0x%1)</translation>
    </message>
    <message>
        <source>Replace the five profiles and the hardware settings of the wheel base with %1? [y/N] </source>
        <translation>Zastąpić pięć profili i ustawienia sprzętu bazy zawartością %1? [y/N] </translation>
    </message>
    <message>
        <source>cannot apply the profile: %1</source>
        <translation>nie można zastosować profilu: %1</translation>
    </message>
    <message>
        <source>the wheel base holds %1</source>
        <translation>baza przechowuje %1</translation>
    </message>
    <message>
        <source>the wheel base did not answer %1 within %2 ms</source>
        <translation>baza nie odpowiedziała na %1 w ciągu %2 ms</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Utworzono kopię zapasową pięciu profili i ustawień sprzętowych w %1.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Przywrócono pięć profili i ustawienia sprzętowe.</translation>
    </message>
</context>
<context>
    <name>karvo::DebugPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Enkoder</translation>
    </message>
    <message>
        <source>Current Pos</source>
        <translation>Bieżąca poz.</translation>
    </message>
    <message>
        <source>Max Pos</source>
        <translation>Maks. poz.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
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
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Częst.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Kierownica</translation>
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
        <translation>Wartości obliczone</translation>
    </message>
    <message>
        <source>Total Force</source>
        <translation>Siła całkowita</translation>
    </message>
    <message>
        <source>Total Force Gain</source>
        <translation>Wzmocn. siły całk.</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Siła ogranicznika</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Siła użytkownika</translation>
    </message>
    <message>
        <source>Biquad</source>
        <translation>Filtr dwukwadratowy</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Siła stała</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Siła sprężyny</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Siła tłumienia</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Siła bezwładności</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Siła tarcia</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Siła prostokąta</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Siła trójkąta</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Siła sinusa</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Siła piły nar.</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Siła piły opad.</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Siła rampy</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Zapisuj do pliku</translation>
    </message>
    <message>
        <source>Log records to the debug log file</source>
        <translation>Zapisuj rekordy do pliku dziennika debugowania</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Plik dziennika debugowania</translation>
    </message>
    <message>
        <source>Choose debug log file</source>
        <translation>Wybierz plik dziennika debugowania</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>Dzie&amp;nnik</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Dziennik systemowy</translation>
    </message>
</context>
<context>
    <name>karvo::DialogPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>problem</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>pominięto</translation>
    </message>
    <message>
        <source>To do first (%1): %2</source>
        <translation>Najpierw (%1): %2</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nic nie przeszkadza w używaniu bazy.</translation>
    </message>
    <message>
        <source>doctor checks the machine for the real wheel base; the simulated one needs no setup</source>
        <translation>doctor sprawdza komputer dla prawdziwej bazy; symulowana nie wymaga konfiguracji</translation>
    </message>
    <message>
        <source>Nothing to install: the device access rule is not what keeps the wheel base from being used.</source>
        <translation>Nic do zainstalowania: to nie reguła dostępu do urządzenia przeszkadza w używaniu bazy.</translation>
    </message>
    <message>
        <source>Device access rule installed; checking again.</source>
        <translation>Zainstalowano regułę dostępu do urządzenia; ponowne sprawdzanie.</translation>
    </message>
</context>
<context>
    <name>karvo::EffectVerdict</name>
    <message>
        <source>reached the base: peak %1 at %2 ms</source>
        <translation>dotarł do bazy: szczyt %1 po %2 ms</translation>
    </message>
    <message>
        <source>the kernel took it but the base rendered nothing</source>
        <translation>jądro go przyjęło, ale baza niczego nie oddała</translation>
    </message>
    <message>
        <source>reached the base with the wrong sign: peak %1 at %2 ms</source>
        <translation>dotarł do bazy z błędnym znakiem: szczyt %1 po %2 ms</translation>
    </message>
    <message>
        <source>reached the base late: first at %1 ms, peak %2</source>
        <translation>dotarł do bazy z opóźnieniem: najpierw po %1 ms, szczyt %2</translation>
    </message>
    <message>
        <source>the driver does not offer this effect</source>
        <translation>sterownik nie oferuje tego efektu</translation>
    </message>
    <message>
        <source>the device node cannot be opened (access)</source>
        <translation>nie można otworzyć węzła urządzenia (dostęp)</translation>
    </message>
    <message>
        <source>the active profile&apos;s gain for this effect is 0 %</source>
        <translation>wzmocnienie aktywnego profilu dla tego efektu wynosi 0 %</translation>
    </message>
    <message>
        <source>the wheel did not turn</source>
        <translation>kierownica się nie obróciła</translation>
    </message>
    <message>
        <source>busy: the base is rendering other forces (a game?)</source>
        <translation>zajęta: baza oddaje inne siły (gra?)</translation>
    </message>
    <message>
        <source>the kernel refused it: %1</source>
        <translation>jądro go odrzuciło: %1</translation>
    </message>
    <message>
        <source>stopped before it was judged</source>
        <translation>zatrzymany przed oceną</translation>
    </message>
</context>
<context>
    <name>karvo::EnvelopePlot</name>
    <message>
        <source>%1 off</source>
        <translation>%1 ukryte</translation>
    </message>
    <message>
        <source>%1 over the last %2 s: %3</source>
        <translation>%1 w ostatnich %2 s: %3</translation>
    </message>
</context>
<context>
    <name>karvo::FfbPlot</name>
    <message>
        <source>Force plot</source>
        <translation>Wykres siły</translation>
    </message>
    <message>
        <source>The force the wheel base rendered beside the force sent</source>
        <translation>Siła oddana przez bazę obok siły wysłanej</translation>
    </message>
    <message>
        <source>play</source>
        <comment>the moment an effect starts, under the plot&apos;s time axis</comment>
        <translation>start</translation>
    </message>
</context>
<context>
    <name>karvo::FfbReport</name>
    <message>
        <source>Nothing was checked.</source>
        <translation>Niczego nie sprawdzono.</translation>
    </message>
    <message>
        <source>The wheel base&apos;s joystick offers no force feedback: %1.</source>
        <translation>Joystick bazy nie oferuje force feedback: %1.</translation>
    </message>
    <message>
        <source>Every offered effect reached the base (%1 of %1).</source>
        <translation>Każdy oferowany efekt dotarł do bazy (%1 z %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n offered effects reached the base; %2: %3.</source>
        <translation>
            <numerusform>%1 z %n oferowanego efektu dotarło do bazy; %2: %3.</numerusform>
            <numerusform>%1 z %n oferowanych efektów dotarło do bazy; %2: %3.</numerusform>
            <numerusform>%1 z %n oferowanych efektów dotarło do bazy; %2: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::FfbTestDialog</name>
    <message>
        <source>Constant</source>
        <translation>Stała</translation>
    </message>
    <message>
        <source>Ramp</source>
        <translation>Rampa</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Sprężyna</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Tłumienie</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Bezwładność</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Tarcie</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Saw Up</source>
        <translation>Piła w górę</translation>
    </message>
    <message>
        <source>Saw Down</source>
        <translation>Piła w dół</translation>
    </message>
    <message>
        <source>Test Force Feedback</source>
        <translation>Test force feedback</translation>
    </message>
    <message>
        <source>The wheel will move. Keep your hands clear of the wheel, or hold it firmly, before an effect plays. Stop or Escape ends every effect at once.</source>
        <translation>Kierownica się poruszy. Zanim efekt zostanie odtworzony, zabierz ręce z kierownicy albo trzymaj ją mocno. Zatrzymaj lub Escape natychmiast kończy każdy efekt.</translation>
    </message>
    <message>
        <source>My &amp;hands are clear of the wheel, or on it</source>
        <translation>Moje &amp;ręce są z dala od kierownicy lub na niej</translation>
    </message>
    <message>
        <source>Hands clear of the wheel or on it</source>
        <translation>Ręce z dala od kierownicy lub na niej</translation>
    </message>
    <message>
        <source>Strength cap</source>
        <translation>Limit siły</translation>
    </message>
    <message>
        <source>&amp;Strength cap:</source>
        <translation>&amp;Limit siły:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Odtwórz %1</translation>
    </message>
    <message>
        <source>%1 verdict</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>Overall verdict</source>
        <translation>Wynik ogólny</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Sprawdź &amp;wszystkie</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop every effect</source>
        <translation>Zatrzymaj każdy efekt</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>Zapisz ra&amp;port…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 (%2), driver %3, kernel %4</source>
        <translation>%1 (%2), sterownik %3, jądro %4</translation>
    </message>
    <message>
        <source>playing…</source>
        <translation>odtwarzanie…</translation>
    </message>
    <message>
        <source>Playing: %1 (blue: rendered, orange: sent)</source>
        <translation>Odtwarzanie: %1 (niebieski: oddana, pomarańczowy: wysłana)</translation>
    </message>
    <message>
        <source>Blue: rendered, orange: sent</source>
        <translation>Niebieski: oddana, pomarańczowy: wysłana</translation>
    </message>
    <message>
        <source>Save Force Feedback Report</source>
        <translation>Zapisz raport force feedback</translation>
    </message>
    <message>
        <source>Reports (*.json);;All files (*)</source>
        <translation>Raporty (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Nie udało się zapisać raportu w %1: %2</translation>
    </message>
</context>
<context>
    <name>karvo::FieldRanges</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (%3)</source>
        <translation>%1: %2 jest poza zakresem (%3)</translation>
    </message>
</context>
<context>
    <name>karvo::FileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
</context>
<context>
    <name>karvo::GameRuleDialog</name>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Executable name</source>
        <translation>Nazwa pliku wykonywalnego</translation>
    </message>
    <message>
        <source>rally.exe</source>
        <translation>rally.exe</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>Identyfikator aplikacji Steam</translation>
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
        <translation>Identyfikator aplikacji Steam musi być liczbą od 1 do 4294967295.</translation>
    </message>
    <message>
        <source>Give the game&apos;s executable name.</source>
        <translation>Podaj nazwę pliku wykonywalnego gry.</translation>
    </message>
    <message>
        <source>Another rule is named &quot;%1&quot;.</source>
        <translation>Inna reguła nazywa się już „%1”.</translation>
    </message>
</context>
<context>
    <name>karvo::GameRules</name>
    <message>
        <source>Steam app %1</source>
        <translation>aplikacja Steam %1</translation>
    </message>
    <message>
        <source>executable %1</source>
        <translation>plik wykonywalny %1</translation>
    </message>
    <message>
        <source>the rule &quot;%1&quot; already recognises %2</source>
        <translation>reguła „%1” już rozpoznaje %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>nazwa jest pusta</translation>
    </message>
    <message>
        <source>the name starts or ends with a space</source>
        <translation>nazwa zaczyna się lub kończy spacją</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>nazwa zawiera znak sterujący</translation>
    </message>
    <message>
        <source>give either an executable name or a Steam app ID</source>
        <translation>podaj nazwę pliku wykonywalnego albo identyfikator aplikacji Steam</translation>
    </message>
    <message>
        <source>the executable must be a file name, not a path</source>
        <translation>plik wykonywalny musi być nazwą pliku, nie ścieżką</translation>
    </message>
    <message>
        <source>the executable name is empty</source>
        <translation>nazwa pliku wykonywalnego jest pusta</translation>
    </message>
    <message>
        <source>the executable name contains a control character</source>
        <translation>nazwa pliku wykonywalnego zawiera znak sterujący</translation>
    </message>
    <message>
        <source>the profile must be 1 to 5</source>
        <translation>profil musi mieć numer od 1 do 5</translation>
    </message>
    <message numerus="yes">
        <source>the name is longer than %n characters</source>
        <translation>
            <numerusform>nazwa jest dłuższa niż %n znak</numerusform>
            <numerusform>nazwa jest dłuższa niż %n znaki</numerusform>
            <numerusform>nazwa jest dłuższa niż %n znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::GamesController</name>
    <message>
        <source>The rule &quot;%1&quot; was not stored: %2.</source>
        <translation>Nie zapisano reguły „%1”: %2.</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Dodaj grę</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Edytuj grę</translation>
    </message>
</context>
<context>
    <name>karvo::GamesPage</name>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Zmieniaj profil, gdy gra się zaczyna i kończy</translation>
    </message>
    <message>
        <source>&amp;Profile when no game runs</source>
        <translation>Pro&amp;fil bez gry</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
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
        <translation>Profil bez gry</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Reguły</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Reguły gier</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Recognised by</source>
        <translation>Rozpoznawana po</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>No game has a profile yet. Start a game and press &quot;Add Running Game…&quot; to pick it from what runs, or press &quot;Add Game…&quot; to name it by its Steam app ID or its executable.</source>
        <translation>Żadna gra nie ma jeszcze profilu. Uruchom grę i wybierz ją przyciskiem „Uruchomiona gra…” albo podaj ją przyciskiem „Dodaj grę…” przez identyfikator aplikacji Steam lub plik wykonywalny.</translation>
    </message>
    <message>
        <source>Add Game…</source>
        <translation>Dodaj grę…</translation>
    </message>
    <message>
        <source>Add game rule</source>
        <translation>Dodaj regułę gry</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Edytuj…</translation>
    </message>
    <message>
        <source>Edit game rule</source>
        <translation>Edytuj regułę gry</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove game rule</source>
        <translation>Usuń regułę gry</translation>
    </message>
    <message>
        <source>Add Running Game…</source>
        <translation>Uruchomiona gra…</translation>
    </message>
    <message>
        <source>Add running game</source>
        <translation>Dodaj uruchomioną grę</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Rules are kept in %1</source>
        <translation>Reguły są w %1</translation>
    </message>
    <message>
        <source>The rules file cannot be used, so the rules shown stay in effect and cannot be changed here until it is fixed or removed: %1</source>
        <translation>Pliku reguł nie można użyć, więc pokazane reguły obowiązują dalej i nie można ich tu zmienić, dopóki plik nie zostanie naprawiony lub usunięty: %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomiona</translation>
    </message>
</context>
<context>
    <name>karvo::GraphsPage</name>
    <message>
        <source>Effect Forces</source>
        <translation>Siły efektów</translation>
    </message>
    <message>
        <source>Effect forces plot</source>
        <translation>Wykres sił efektów</translation>
    </message>
    <message>
        <source>Calculated Parameters</source>
        <translation>Wartości obliczone</translation>
    </message>
    <message>
        <source>Calculated parameters plot</source>
        <translation>Wykres wartości obliczonych</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Kierownica</translation>
    </message>
    <message>
        <source>Wheel position plot</source>
        <translation>Wykres położenia kierownicy</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Clipping</translation>
    </message>
    <message>
        <source>Share of the last 10 s at or above the threshold</source>
        <translation>Udział ostatnich 10 s na progu lub powyżej</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Epizody</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zeruj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Obraz zapisano w %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Graphs exported to %1</source>
        <translation>Wykresy wyeksportowano do %1</translation>
    </message>
</context>
<context>
    <name>karvo::GuideController</name>
    <message>
        <source>This copy runs on the simulated wheel base; the check is about a real one on this computer.</source>
        <translation>Ta kopia działa z symulowaną bazą; sprawdzenie dotyczy prawdziwej bazy w tym komputerze.</translation>
    </message>
    <message>
        <source>The simulated wheel base could not be started: %1</source>
        <translation>Nie udało się uruchomić symulowanej bazy: %1</translation>
    </message>
    <message>
        <source>Starting a copy with the simulated wheel base</source>
        <translation>Uruchamianie kopii z symulowaną bazą</translation>
    </message>
</context>
<context>
    <name>karvo::HardwarePage</name>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Zastosuj ustawienia sprzętu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Zapisz ustawienia sprzętu</translation>
    </message>
    <message>
        <source>Stores the hardware settings on the wheel base</source>
        <translation>Zapisuje ustawienia sprzętu w bazie</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Wyślij ustawienia tej strony do bazy</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>PWM mode</source>
        <translation>Tryb PWM</translation>
    </message>
    <message>
        <source>PWM frequency</source>
        <translation>Częstotliwość PWM</translation>
    </message>
    <message>
        <source>M&amp;ode</source>
        <translation>Tr&amp;yb</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>C&amp;zęstotliwość</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Enkoder</translation>
    </message>
    <message>
        <source>Encoder pulses per revolution</source>
        <translation>Impulsy enkodera na obrót</translation>
    </message>
    <message>
        <source>&amp;PPR</source>
        <translation>PP&amp;R</translation>
    </message>
    <message>
        <source>Absolute Encoder</source>
        <translation>Enkoder absolutny</translation>
    </message>
    <message>
        <source>Use Z Index</source>
        <translation>Użyj indeksu Z</translation>
    </message>
    <message>
        <source>Reverse Encoder</source>
        <translation>Odwróć enkoder</translation>
    </message>
    <message>
        <source>PID Controller</source>
        <translation>Regulator PID</translation>
    </message>
    <message>
        <source>PID mode</source>
        <translation>Tryb PID</translation>
    </message>
    <message>
        <source>PID direction</source>
        <translation>Kierunek PID</translation>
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
        <translation>Czas próbkowania PID w milisekundach</translation>
    </message>
    <message>
        <source>Mod&amp;e</source>
        <translation>&amp;Tryb</translation>
    </message>
    <message>
        <source>Di&amp;rection</source>
        <translation>Kierune&amp;k</translation>
    </message>
    <message>
        <source>Sample &amp;Time (ms)</source>
        <translation>Czas próbkowani&amp;a (ms)</translation>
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
        <translation>Oś x min.</translation>
    </message>
    <message>
        <source>X axis minimum</source>
        <translation>Oś X minimum</translation>
    </message>
    <message>
        <source>xAxis Max.</source>
        <translation>Oś x maks.</translation>
    </message>
    <message>
        <source>X axis maximum</source>
        <translation>Oś X maksimum</translation>
    </message>
    <message>
        <source>yAxis Min.</source>
        <translation>Oś y min.</translation>
    </message>
    <message>
        <source>Y axis minimum</source>
        <translation>Oś Y minimum</translation>
    </message>
    <message>
        <source>yAxis Max.</source>
        <translation>Oś y maks.</translation>
    </message>
    <message>
        <source>Y axis maximum</source>
        <translation>Oś Y maksimum</translation>
    </message>
    <message>
        <source>zAxis Min.</source>
        <translation>Oś z min.</translation>
    </message>
    <message>
        <source>Z axis minimum</source>
        <translation>Oś Z minimum</translation>
    </message>
    <message>
        <source>zAxis Max.</source>
        <translation>Oś z maks.</translation>
    </message>
    <message>
        <source>Z axis maximum</source>
        <translation>Oś Z maksimum</translation>
    </message>
    <message>
        <source>rxAxis Min.</source>
        <translation>Oś rx min.</translation>
    </message>
    <message>
        <source>X rotation axis minimum</source>
        <translation>Oś obrotu X minimum</translation>
    </message>
    <message>
        <source>rxAxis Max.</source>
        <translation>Oś rx maks.</translation>
    </message>
    <message>
        <source>X rotation axis maximum</source>
        <translation>Oś obrotu X maksimum</translation>
    </message>
    <message>
        <source>ryAxis Min.</source>
        <translation>Oś ry min.</translation>
    </message>
    <message>
        <source>Y rotation axis minimum</source>
        <translation>Oś obrotu Y minimum</translation>
    </message>
    <message>
        <source>ryAxis Max.</source>
        <translation>Oś ry maks.</translation>
    </message>
    <message>
        <source>Y rotation axis maximum</source>
        <translation>Oś obrotu Y maksimum</translation>
    </message>
    <message>
        <source>rzAxis Min.</source>
        <translation>Oś rz min.</translation>
    </message>
    <message>
        <source>Z rotation axis minimum</source>
        <translation>Oś obrotu Z minimum</translation>
    </message>
    <message>
        <source>rzAxis Max.</source>
        <translation>Oś rz maks.</translation>
    </message>
    <message>
        <source>Z rotation axis maximum</source>
        <translation>Oś obrotu Z maksimum</translation>
    </message>
    <message>
        <source>motor.%1: no entry is selected (%2)</source>
        <translation>motor.%1: nie wybrano żadnej pozycji (%2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>PWM +/- (H-Bridge)</source>
        <translation>PWM +/- (mostek H)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Prosty</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Odwrotny</translation>
    </message>
</context>
<context>
    <name>karvo::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 – pomoc</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source># Help

The user guide is missing from this build.</source>
        <translation># Pomoc

W tej kompilacji brakuje podręcznika użytkownika.</translation>
    </message>
</context>
<context>
    <name>karvo::JsonReader</name>
    <message>
        <source>missing field</source>
        <translation>brak pola</translation>
    </message>
    <message>
        <source>unknown field</source>
        <translation>nieznane pole</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 jest poza zakresem (%2 do %3)</translation>
    </message>
</context>
<context>
    <name>karvo::KarvoWheelCli</name>
    <message>
        <source>Usage: karvo-wheel [OPTIONS] %1</source>
        <translation>Użycie: karvo-wheel [OPCJE] %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a time-out in milliseconds (1 to %2)</source>
        <translation>--timeout: &apos;%1&apos; nie jest limitem czasu w milisekundach (od 1 do %2)</translation>
    </message>
    <message>
        <source>--lang: unknown language &apos;%1&apos; (use %2)</source>
        <translation>--lang: nieznany język &apos;%1&apos; (dostępne: %2)</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace wymaga --simulate</translation>
    </message>
    <message>
        <source>Configures the Karvo wheel base from the command line.</source>
        <translation>Konfiguruje bazę Karvo z wiersza poleceń.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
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
        <translation>Opcje:
  --simulate          użyj symulowanej bazy (przez okno uruchomione z --simulate)
  --direct            wysyłaj bezpośrednio do bazy, nigdy przez okno
  --trace FILE        z --simulate: dopisuj każdy raport protokołu do FILE (własne
                      połączenie programu towarzyszącego: oznacza --direct)
  --json              wyjście czytelne dla maszyn na stdout
  --timeout MS        najdłuższe oczekiwanie na odpowiedź (domyślnie 2000)
  --verbose           każdy wiersz stanu i dziennika na stderr
  --lang CODE         język tekstów: %1
  -h, --help          ten tekst; z poleceniem pomoc do polecenia
  --version           wersja programu</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 the device did not answer in time, refused, a write failed,
or a confirmation was declined; 2 usage error or invalid input file;
3 no wheel base found; 4 found but not accessible; 5 another program holds the wheel base.
See karvo-wheel(1).</source>
        <translation>Kody wyjścia: 0 gotowe; 1 urządzenie nie odpowiedziało na czas, odmówiło, zapis się nie udał
lub odrzucono potwierdzenie; 2 błąd użycia lub nieprawidłowy plik wejściowy;
3 nie znaleziono bazy; 4 znaleziona, ale bez dostępu; 5 inny program trzyma bazę.
Zobacz karvo-wheel(1).</translation>
    </message>
    <message>
        <source>no command given; see karvo-wheel --help</source>
        <translation>nie podano polecenia; zobacz karvo-wheel --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see karvo-wheel --help</source>
        <translation>nieznane polecenie &apos;%1&apos;; zobacz karvo-wheel --help</translation>
    </message>
</context>
<context>
    <name>karvo::LogText</name>
    <message>
        <source>play %1</source>
        <translation>odtwarzanie %1</translation>
    </message>
    <message>
        <source>check of every effect type</source>
        <translation>sprawdzenie wszystkich typów efektów</translation>
    </message>
    <message>
        <source>Force feedback: %1 at %2 % asked over the bus by %3</source>
        <translation>Force feedback: %1 przy %2 % zlecone przez magistralę przez %3</translation>
    </message>
    <message>
        <source>Force feedback (asked over the bus): %1</source>
        <translation>Force feedback (zlecone przez magistralę): %1</translation>
    </message>
    <message>
        <source>Not on the session bus (%1): the command line opens the wheel base itself.</source>
        <translation>Brak na magistrali sesji (%1): wiersz poleceń sam otwiera bazę.</translation>
    </message>
    <message>
        <source>Exported the Base page to %1</source>
        <translation>Wyeksportowano stronę „Baza” do %1</translation>
    </message>
    <message>
        <source>Imported profile &quot;%1&quot; into the Base page; Apply or Save sends it to the wheel base</source>
        <translation>Zaimportowano profil „%1” na stronę „Baza”; „Zastosuj” lub „Zapisz” wysyła go do bazy</translation>
    </message>
    <message>
        <source>Device access rule installed.</source>
        <translation>Zainstalowano regułę dostępu do urządzenia.</translation>
    </message>
    <message>
        <source>Profile %1 loaded; unapplied changes dropped: %2.</source>
        <translation>Wczytano profil %1; odrzucono niezastosowane zmiany: %2.</translation>
    </message>
    <message>
        <source>The restored profile replaced unapplied changes: %1.</source>
        <translation>Przywrócony profil zastąpił niezastosowane zmiany: %1.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened for reading and writing. Install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d (see the README), then plug the wheel base in again.</source>
        <translation>Nie można otworzyć bazy do odczytu i zapisu. Zainstaluj regułę udev 70-karvo-wheel.rules w /etc/udev/rules.d (zob. README), a następnie podłącz bazę ponownie.</translation>
    </message>
    <message>
        <source>Device found and connected.</source>
        <translation>Znaleziono i połączono urządzenie.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>inny program</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>baza jest używana przez %1</translation>
    </message>
    <message>
        <source>Power events are not followed: no system bus</source>
        <translation>Zdarzenia zasilania nie są śledzone: brak magistrali systemowej</translation>
    </message>
    <message>
        <source>Windows is asking for hibernate Mode</source>
        <translation>Windows prosi o tryb hibernacji</translation>
    </message>
    <message>
        <source>Windows is asking for standby Mode</source>
        <translation>Windows prosi o tryb wstrzymania</translation>
    </message>
    <message>
        <source>Windows is denied to go to hibernate mode</source>
        <translation>Odmówiono systemowi Windows przejścia w tryb hibernacji</translation>
    </message>
    <message>
        <source> Windows is denied to go to standby mode</source>
        <translation> Odmówiono systemowi Windows przejścia w tryb wstrzymania</translation>
    </message>
    <message>
        <source>Windows is going to hibernate</source>
        <translation>Windows przechodzi w hibernację</translation>
    </message>
    <message>
        <source>Windows is going to standby</source>
        <translation>Windows przechodzi w stan wstrzymania</translation>
    </message>
    <message>
        <source>Windows has resumed from critical hibernate mode</source>
        <translation>Windows wznowił działanie po krytycznej hibernacji</translation>
    </message>
    <message>
        <source>Windows has resumed from hibernate mode</source>
        <translation>Windows wznowił działanie po hibernacji</translation>
    </message>
    <message>
        <source>Windows has resumed from standby mode</source>
        <translation>Windows wznowił działanie po wstrzymaniu</translation>
    </message>
    <message>
        <source>Windows has resumed to handle an automatic event</source>
        <translation>Windows wznowił działanie, aby obsłużyć zdarzenie automatyczne</translation>
    </message>
    <message>
        <source>### !!! This event is not handled! !!! ### ID: %1</source>
        <translation>### !!! To zdarzenie nie jest obsługiwane! !!! ### ID: %1</translation>
    </message>
    <message>
        <source> Received WMPOWERBROADCAST Id: %1</source>
        <translation> Odebrano WMPOWERBROADCAST, ID: %1</translation>
    </message>
    <message>
        <source>Disconnecting from device.</source>
        <translation>Rozłączanie z urządzeniem.</translation>
    </message>
    <message>
        <source>Re-connecting with device.</source>
        <translation>Ponowne łączenie z urządzeniem.</translation>
    </message>
    <message>
        <source> Windows is requesting shutdown mode</source>
        <translation> Windows żąda zamknięcia systemu</translation>
    </message>
    <message>
        <source> Windows shutdown mode executed</source>
        <translation> Wykonano zamknięcie systemu Windows</translation>
    </message>
    <message>
        <source>%1 is not accessible</source>
        <translation>%1 jest niedostępne</translation>
    </message>
    <message>
        <source>Device not accessible</source>
        <translation>Urządzenie niedostępne</translation>
    </message>
    <message>
        <source>[%1]Failed to send data to device</source>
        <translation>[%1]Nie udało się wysłać danych do urządzenia</translation>
    </message>
    <message>
        <source>Failed to send data to device</source>
        <translation>Nie udało się wysłać danych do urządzenia</translation>
    </message>
    <message>
        <source>Device not ready</source>
        <translation>Urządzenie nie jest gotowe</translation>
    </message>
    <message>
        <source>FW Version: %1</source>
        <translation>Wersja FW: %1</translation>
    </message>
    <message>
        <source>Profile %1 loaded.</source>
        <translation>Wczytano profil %1.</translation>
    </message>
    <message>
        <source>Profile %1 saved on the wheel base.</source>
        <translation>Zapisano profil %1 w bazie.</translation>
    </message>
    <message>
        <source>Nothing loaded: %1.</source>
        <translation>Nic nie wczytano: %1.</translation>
    </message>
    <message>
        <source>Nothing saved: %1.</source>
        <translation>Nic nie zapisano: %1.</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2</source>
        <translation>Profil %1 nie został wczytany: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2</source>
        <translation>Profil %1 nie został zapisany: %2</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2.</source>
        <translation>Profil %1 nie został wczytany: %2.</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2.</source>
        <translation>Profil %1 nie został zapisany: %2.</translation>
    </message>
    <message>
        <source>the wheel base refused it (status %1)</source>
        <translation>baza odmówiła (status %1)</translation>
    </message>
    <message>
        <source>no wheel base is connected</source>
        <translation>nie podłączono żadnej bazy</translation>
    </message>
    <message>
        <source>Applying profile configuration</source>
        <translation>Stosowanie konfiguracji profilu</translation>
    </message>
    <message>
        <source>%1 was not carried out: %2</source>
        <translation>Nie wykonano: %1: %2</translation>
    </message>
    <message>
        <source>the wheel base cannot be opened for reading and writing</source>
        <translation>nie można otworzyć bazy do odczytu i zapisu</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing saved</source>
        <translation>Nic nie zapisano</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Nic nie wczytano</translation>
    </message>
    <message>
        <source>Profile %1 applied to the wheel base.</source>
        <translation>Zastosowano profil %1 w bazie.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Nothing applied</source>
        <translation>Nic nie zastosowano</translation>
    </message>
    <message>
        <source>Hardware settings read from the wheel base.</source>
        <translation>Odczytano ustawienia sprzętowe z bazy.</translation>
    </message>
    <message>
        <source>Read hardware settings</source>
        <translation>Odczyt ustawień sprzętowych</translation>
    </message>
    <message>
        <source>Nothing read</source>
        <translation>Nic nie odczytano</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Zastosowanie ustawień sprzętowych</translation>
    </message>
    <message>
        <source>Hardware settings applied to the wheel base.</source>
        <translation>Zastosowano ustawienia sprzętowe w bazie.</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Zapis ustawień sprzętowych</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Nothing calibrated</source>
        <translation>Nic nie skalibrowano</translation>
    </message>
    <message>
        <source>Calibration started on the wheel base.</source>
        <translation>Rozpoczęto kalibrację w bazie.</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Wyśrodkowanie</translation>
    </message>
    <message>
        <source>Nothing centred</source>
        <translation>Nic nie wyśrodkowano</translation>
    </message>
    <message>
        <source>Centring started on the wheel base.</source>
        <translation>Rozpoczęto wyśrodkowanie w bazie.</translation>
    </message>
    <message>
        <source>Read firmware version</source>
        <translation>Odczyt wersji oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Przywrócenie urządzenia</translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Kopia zapasowa urządzenia</translation>
    </message>
    <message>
        <source>Nothing restored</source>
        <translation>Nic nie przywrócono</translation>
    </message>
    <message>
        <source>Nothing backed up</source>
        <translation>Nie utworzono kopii zapasowej</translation>
    </message>
    <message>
        <source>%1 stopped: %2; %3.</source>
        <translation>Przerwano: %1: %2; %3.</translation>
    </message>
    <message>
        <source>Bus request: %1 from %2</source>
        <translation>Żądanie przez magistralę: %1 od %2</translation>
    </message>
    <message numerus="yes">
        <source>Bus caller %1 has left: %n waiting requests dropped</source>
        <translation>
            <numerusform>Wywołujący magistrali %1 odszedł: odrzucono %n oczekujące żądanie</numerusform>
            <numerusform>Wywołujący magistrali %1 odszedł: odrzucono %n oczekujące żądania</numerusform>
            <numerusform>Wywołujący magistrali %1 odszedł: odrzucono %n oczekujących żądań</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written to the wheel base</source>
        <translation>nic nie zapisano w bazie</translation>
    </message>
    <message>
        <source>no profile slot was written</source>
        <translation>nie zapisano żadnego slotu profilu</translation>
    </message>
    <message>
        <source>slot %1 written and saved, and the hardware settings</source>
        <translation>slot %1 zapisany i utrwalony, a także ustawienia sprzętowe</translation>
    </message>
    <message>
        <source>slot %1 written and saved</source>
        <translation>slot %1 zapisany i utrwalony</translation>
    </message>
    <message>
        <source>the wheel base answered the save of slot %1 with status %2</source>
        <translation>baza odpowiedziała na zapis slotu %1 statusem %2</translation>
    </message>
    <message>
        <source>the wheel base answered the load of slot %1 with status %2</source>
        <translation>baza odpowiedziała na wczytanie slotu %1 statusem %2</translation>
    </message>
    <message>
        <source>Reading the firmware version</source>
        <translation>Odczyt wersji oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Reading profile %1 (slot %2)</source>
        <translation>Odczyt profilu %1 (slot %2)</translation>
    </message>
    <message>
        <source>Reading the hardware settings (slot 11)</source>
        <translation>Odczyt ustawień sprzętowych (slot 11)</translation>
    </message>
    <message>
        <source>Loading the selected profile again</source>
        <translation>Ponowne wczytywanie wybranego profilu</translation>
    </message>
    <message>
        <source>The backup holds a value the wheel base may not take: %1; nothing was sent.</source>
        <translation>Kopia zapasowa zawiera wartość, której baza nie może przyjąć: %1; nic nie wysłano.</translation>
    </message>
    <message>
        <source>Writing profile %1 (slot %2)</source>
        <translation>Zapis profilu %1 (slot %2)</translation>
    </message>
    <message>
        <source>Writing the hardware settings (slot 11)</source>
        <translation>Zapis ustawień sprzętowych (slot 11)</translation>
    </message>
    <message>
        <source>Reading back profile %1 (slot %2)</source>
        <translation>Ponowny odczyt profilu %1 (slot %2)</translation>
    </message>
    <message>
        <source>Reading back the hardware settings (slot 11)</source>
        <translation>Ponowny odczyt ustawień sprzętowych (slot 11)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup cancelled</source>
        <translation>Anulowano kopię zapasową</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Anulowano przywracanie</translation>
    </message>
    <message>
        <source>the wheel base did not answer within %1 ms</source>
        <translation>baza nie odpowiedziała w ciągu %1 ms</translation>
    </message>
    <message>
        <source>the wheel base is not connected</source>
        <translation>baza nie jest podłączona</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1; nie zapisano pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>no profile slot was restored</source>
        <translation>nie przywrócono żadnego slotu profilu</translation>
    </message>
    <message>
        <source>saved, not read back: slot %1</source>
        <translation>zapisano, nie odczytano ponownie: slot %1</translation>
    </message>
    <message>
        <source>all profiles and the hardware settings were saved, not read back</source>
        <translation>wszystkie profile i ustawienia sprzętowe zapisano, nie odczytano ponownie</translation>
    </message>
    <message>
        <source>all five profiles were saved, the hardware settings were not</source>
        <translation>zapisano wszystkie pięć profili, ustawień sprzętowych nie</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Przywrócono pięć profili i ustawienia sprzętowe.</translation>
    </message>
    <message>
        <source>The wheel base kept other values than the backup holds: %1.</source>
        <translation>Baza zachowała inne wartości niż zawiera kopia zapasowa: %1.</translation>
    </message>
    <message>
        <source>The wheel base holds a value a backup cannot keep: %1; no backup file was written.</source>
        <translation>Baza zawiera wartość, której kopia zapasowa nie może przechować: %1; nie zapisano pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings.</source>
        <translation>Utworzono kopię zapasową pięciu profili i ustawień sprzętowych.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Utworzono kopię zapasową pięciu profili i ustawień sprzętowych w %1.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>wykonano</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>przekroczono limit czasu</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>zajęte</translation>
    </message>
    <message>
        <source>the wheel base went away</source>
        <translation>baza zniknęła</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>program jest zamykany</translation>
    </message>
    <message>
        <source>Game started: %1, loading Profile %2</source>
        <translation>Uruchomiono grę: %1, wczytywanie profilu %2</translation>
    </message>
    <message>
        <source>Game ended: %1</source>
        <translation>Zakończono grę: %1</translation>
    </message>
    <message>
        <source>Game ended: %1, loading Profile %2</source>
        <translation>Zakończono grę: %1, wczytywanie profilu %2</translation>
    </message>
    <message>
        <source>the hardware settings (slot 11)</source>
        <translation>ustawienia sprzętowe (slot 11)</translation>
    </message>
    <message>
        <source>profile %1 (slot %2)</source>
        <translation>profil %1 (slot %2)</translation>
    </message>
    <message>
        <source>%1 written and saved</source>
        <translation>%1 zapisany i utrwalony</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 zapisany</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Zapisywanie: %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Utrwalanie: %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczyt: %1</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Anulowano odczyt</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>Anulowano zapis</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; nothing was written.</source>
        <translation>%1; nic nie zapisano.</translation>
    </message>
    <message>
        <source>%1; the records were written, not saved.</source>
        <translation>%1; rekordy zapisano, ale nie utrwalono.</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>Odczytano: %1.</translation>
    </message>
    <message>
        <source>Wrote %1 and saved it.</source>
        <translation>Zapisano i utrwalono: %1.</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>Zapisano: %1.</translation>
    </message>
</context>
<context>
    <name>karvo::MainWindowUi</name>
    <message>
        <source>&amp;Base</source>
        <translation>&amp;Baza</translation>
    </message>
    <message>
        <source>Hard&amp;ware</source>
        <translation>&amp;Sprzęt</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Debugowanie</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Wykresy</translation>
    </message>
    <message>
        <source>Ga&amp;mes</source>
        <translation>&amp;Gry</translation>
    </message>
    <message>
        <source>The steering angle selected with &quot;+&quot; and &quot;-&quot; on the Base page; it reaches the wheel base with the next &quot;Apply&quot;</source>
        <translation>Kąt skrętu wybrany przyciskami „+” i „-” na stronie Baza; trafi do bazy przy następnym „Zastosuj”</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Export Profile…</source>
        <translation>Eksportuj profil…</translation>
    </message>
    <message>
        <source>Import Profile…</source>
        <translation>Importuj profil…</translation>
    </message>
    <message>
        <source>Back Up Device…</source>
        <translation>Kopia zapasowa urządzenia…</translation>
    </message>
    <message>
        <source>Restore Device…</source>
        <translation>Przywróć urządzenie…</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Motywy</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Uruchamiaj z pulpitem</translation>
    </message>
    <message>
        <source>Install Device Access Rule…</source>
        <translation>Zainstaluj regułę dostępu do urządzenia…</translation>
    </message>
    <message>
        <source>Test &amp;Force Feedback…</source>
        <translation>Test &amp;force feedback…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Check &amp;Setup…</source>
        <translation>Sprawdź &amp;konfigurację…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Device Access Rule Installed…</source>
        <translation>Reguła dostępu do urządzenia zainstalowana…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączona</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączona</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Wyb.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>karvo::NoBasePanel</name>
    <message>
        <source>No wheel base</source>
        <translation>Brak bazy</translation>
    </message>
    <message>
        <source>Check Setup…</source>
        <translation>Sprawdź konfigurację…</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Sprawdź konfigurację</translation>
    </message>
    <message>
        <source>Checks the setup in order and names the first problem with what to do</source>
        <translation>Sprawdza konfigurację po kolei i podaje pierwszy problem wraz z tym, co zrobić</translation>
    </message>
    <message>
        <source>Try the Simulated Wheel Base</source>
        <translation>Wypróbuj symulowaną bazę</translation>
    </message>
    <message>
        <source>Starts a second copy of the program with a simulated wheel base</source>
        <translation>Uruchamia drugą kopię programu z symulowaną bazą</translation>
    </message>
    <message>
        <source>No wheel base found</source>
        <translation>Nie znaleziono bazy</translation>
    </message>
    <message>
        <source>Check that it is plugged in by USB and switched on: the program finds it by itself.</source>
        <translation>Podłączona przez USB i włączona? Program znajdzie ją sam.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened</source>
        <translation>Nie można otworzyć bazy</translation>
    </message>
    <message>
        <source>This user may not read and write it: &quot;Check Setup…&quot; says why and what to do.</source>
        <translation>Brak prawa odczytu i zapisu: „Sprawdź konfigurację…” wyjaśni dlaczego i co zrobić.</translation>
    </message>
</context>
<context>
    <name>karvo::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Uruchamiaj z pulpitem</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Numbers and times follow the system&apos;s regional settings</source>
        <translation>Liczby i godziny są zgodne z ustawieniami regionalnymi systemu</translation>
    </message>
    <message>
        <source>Also Setup → Themes</source>
        <translation>Także Ustawienia → Motywy</translation>
    </message>
    <message>
        <source>Also Setup → Start with the Desktop; starts hidden in the tray</source>
        <translation>Także Ustawienia → Uruchamiaj z pulpitem; startuje ukryty w zasobniku</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Dziennik debugowania</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Zapisuj do pliku</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Plik dziennika debugowania</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Also on the Debug page; a relative name is in the working folder</source>
        <translation>Także na stronie „Debugowanie”; nazwa względna wskazuje folder roboczy</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Switch profiles per game</source>
        <translation>Zmieniaj profil dla gry</translation>
    </message>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Zmieniaj profil, gdy gra się zaczyna i kończy</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Profil bez gry</translation>
    </message>
    <message>
        <source>Also on the Games page, with the rules for each game</source>
        <translation>Także na stronie „Gry”, z regułami dla każdej gry</translation>
    </message>
</context>
<context>
    <name>karvo::RecordJson</name>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 jest poza zakresem (%2)</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 wykracza poza zakres 32-bitowej liczby zmiennoprzecinkowej</translation>
    </message>
</context>
<context>
    <name>karvo::RunningGamesDialog</name>
    <message>
        <source>Add Running Game</source>
        <translation>Dodaj uruchomioną grę</translation>
    </message>
    <message>
        <source>Start the game, then pick it here.</source>
        <translation>Uruchom grę, a potem wybierz ją tutaj.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Also list the desktop&apos;s helpers, the Windows compatibility layer&apos;s services and the Steam client&apos;s helpers.</source>
        <translation>Pokaż też programy pomocnicze pulpitu, usługi warstwy zgodności z Windows i programy pomocnicze klienta Steam.</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Plik wykonywalny</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID aplikacji Steam</translation>
    </message>
    <message>
        <source>Process name</source>
        <translation>Nazwa procesu</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
</context>
<context>
    <name>karvo::SetupCheck</name>
    <message>
        <source>Wheel base on USB</source>
        <translation>Baza na USB</translation>
    </message>
    <message>
        <source>HID interface and device node</source>
        <translation>Interfejs HID i węzeł urządzenia</translation>
    </message>
    <message>
        <source>Access to the device node</source>
        <translation>Dostęp do węzła urządzenia</translation>
    </message>
    <message>
        <source>Free for this program</source>
        <translation>Wolna dla tego programu</translation>
    </message>
    <message>
        <source>Force feedback for games (event node)</source>
        <translation>Force feedback dla gier (węzeł event)</translation>
    </message>
    <message>
        <source>Power events (logind)</source>
        <translation>Zdarzenia zasilania (logind)</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Magistrala sesji</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Zasobnik systemowy</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Unplug the wheel base and plug it in again.</source>
        <translation>Odłącz bazę i podłącz ją ponownie.</translation>
    </message>
    <message>
        <source>The problem above comes first.</source>
        <translation>Najpierw problem powyżej.</translation>
    </message>
    <message>
        <source>Not checked on this system.</source>
        <translation>Nie sprawdzane w tym systemie.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
    <message>
        <source>No event node of the wheel base was found (kernel %1).</source>
        <translation>Nie znaleziono węzła event bazy (jądro %1).</translation>
    </message>
    <message>
        <source>Load the kernel&apos;s evdev driver and plug the wheel base in again; games need its joystick.</source>
        <translation>Załaduj sterownik evdev jądra i podłącz bazę ponownie; gry potrzebują jej joysticka.</translation>
    </message>
    <message>
        <source>none read</source>
        <translation>nie odczytano</translation>
    </message>
    <message>
        <source>driver %1, kernel %2, EV_FF bits %3</source>
        <translation>sterownik %1, jądro %2, bity EV_FF %3</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nie odczytano</translation>
    </message>
    <message>
        <source>%1 offers no force feedback (%2).</source>
        <translation>%1 nie oferuje force feedback (%2).</translation>
    </message>
    <message>
        <source>The driver bound to the wheel base does not pass force feedback on; games cannot move the wheel.</source>
        <translation>Sterownik przypisany do bazy nie przekazuje force feedback; gry nie mogą poruszać kierownicą.</translation>
    </message>
    <message>
        <source>Games need the joystick&apos;s access for the user at the seat (udev&apos;s uaccess): log in at the seat, or plug the wheel base in again.</source>
        <translation>Gry potrzebują dostępu do joysticka dla użytkownika przy stanowisku (uaccess udev): zaloguj się przy stanowisku albo podłącz bazę ponownie.</translation>
    </message>
    <message>
        <source>%1 offers %2 of 11 effect types; missing: %3 (%4).</source>
        <translation>%1 oferuje %2 z 11 rodzajów efektów; brakuje: %3 (%4).</translation>
    </message>
    <message>
        <source>Games that use the missing effects feel nothing of them.</source>
        <translation>Gry używające brakujących efektów nie dadzą ich odczuć.</translation>
    </message>
    <message>
        <source>%1 offers all 11 effect types (%2).</source>
        <translation>%1 oferuje wszystkie 11 rodzajów efektów (%2).</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (i %1 więcej)</translation>
    </message>
    <message>
        <source>Not on USB, but a HID device with vendor ID 9999 has the node %1.</source>
        <translation>Nie na USB, ale urządzenie HID o identyfikatorze producenta 9999 ma węzeł %1.</translation>
    </message>
    <message>
        <source>To try the program without one, press &quot;Try the Simulated Wheel Base&quot;.</source>
        <translation>Aby wypróbować program bez niej, naciśnij „Wypróbuj symulowaną bazę”.</translation>
    </message>
    <message>
        <source>To try the program without one, give it --simulate.</source>
        <translation>Aby wypróbować program bez niej, uruchom go z --simulate.</translation>
    </message>
    <message>
        <source>No USB device with vendor ID 9999 is present.</source>
        <translation>Brak urządzenia USB o identyfikatorze producenta 9999.</translation>
    </message>
    <message>
        <source>Plug the wheel base into the computer (not through an unpowered hub) and switch it on; this check then lists it here as &quot;ID 9999:&quot; and four more digits. </source>
        <translation>Podłącz bazę do komputera (nie przez koncentrator bez zasilania) i włącz ją; to sprawdzenie pokaże ją wtedy tutaj jako „ID 9999:” i cztery kolejne cyfry. </translation>
    </message>
    <message>
        <source>The kernel&apos;s USB HID driver is not loaded (missing: %1).</source>
        <translation>Sterownik USB HID jądra nie jest załadowany (brak: %1).</translation>
    </message>
    <message>
        <source>Load the kernel modules, then plug the wheel base in again.</source>
        <translation>Załaduj moduły jądra, a potem podłącz bazę ponownie.</translation>
    </message>
    <message>
        <source>The USB device has no HID interface.</source>
        <translation>Urządzenie USB nie ma interfejsu HID.</translation>
    </message>
    <message>
        <source>The wheel base did not start as a HID device: unplug it, plug it in again and switch it on; try another cable or port. If it stays so, its firmware needs a look.</source>
        <translation>Baza nie uruchomiła się jako urządzenie HID: odłącz ją, podłącz ponownie i włącz; spróbuj innego kabla lub portu. Jeśli tak zostanie, trzeba sprawdzić jej oprogramowanie układowe.</translation>
    </message>
    <message>
        <source>Its HID interface is held by the driver &quot;%1&quot;, not by usbhid.</source>
        <translation>Jej interfejs HID trzyma sterownik „%1”, a nie usbhid.</translation>
    </message>
    <message>
        <source>Another program uses the wheel base through that driver (usbfs is a program using libusb): close it, then plug the wheel base in again.</source>
        <translation>Inny program używa bazy przez ten sterownik (usbfs to program korzystający z libusb): zamknij go, a potem podłącz bazę ponownie.</translation>
    </message>
    <message>
        <source>The kernel&apos;s hidraw driver is not loaded, so the wheel base has no /dev/hidraw node.</source>
        <translation>Sterownik hidraw jądra nie jest załadowany, więc baza nie ma węzła /dev/hidraw.</translation>
    </message>
    <message>
        <source>Load the module, then plug the wheel base in again.</source>
        <translation>Załaduj moduł, a potem podłącz bazę ponownie.</translation>
    </message>
    <message>
        <source>No driver has taken its HID interface.</source>
        <translation>Żaden sterownik nie przejął jej interfejsu HID.</translation>
    </message>
    <message>
        <source>Load the USB HID driver, then plug the wheel base in again.</source>
        <translation>Załaduj sterownik USB HID, a potem podłącz bazę ponownie.</translation>
    </message>
    <message>
        <source>Its HID interface has no /dev/hidraw node.</source>
        <translation>Jej interfejs HID nie ma węzła /dev/hidraw.</translation>
    </message>
    <message>
        <source> If the node still does not appear, the kernel log (sudo dmesg) says why.</source>
        <translation> Jeśli węzeł nadal się nie pojawi, dziennik jądra (sudo dmesg) powie dlaczego.</translation>
    </message>
    <message>
        <source>%1 can be read and written.</source>
        <translation>%1 można czytać i zapisywać.</translation>
    </message>
    <message>
        <source>Its nodes can be read and written.</source>
        <translation>Jej węzły można czytać i zapisywać.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be opened for reading and writing: </source>
        <translation>%1 (%2) nie można otworzyć do odczytu i zapisu: </translation>
    </message>
    <message>
        <source>Install the device access rule: it gives the user at the seat access to the wheel base. You are asked for an administrator&apos;s password.</source>
        <translation>Zainstaluj regułę dostępu do urządzenia: daje ona użytkownikowi przy stanowisku dostęp do bazy. Zostaniesz poproszony o hasło administratora.</translation>
    </message>
    <message>
        <source>the device access rule is not installed.</source>
        <translation>reguła dostępu do urządzenia nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>%1 is not the rule of this version.</source>
        <translation>%1 nie jest regułą tej wersji.</translation>
    </message>
    <message>
        <source>the rule was installed after the wheel base was plugged in.</source>
        <translation>reguła została zainstalowana po podłączeniu bazy.</translation>
    </message>
    <message>
        <source> Or apply the rules to the plugged-in device:</source>
        <translation> Albo zastosuj reguły do podłączonego urządzenia:</translation>
    </message>
    <message>
        <source>udev has not applied the rule %1 to it.</source>
        <translation>udev nie zastosował do niego reguły %1.</translation>
    </message>
    <message>
        <source>Reload udev&apos;s rules and apply them to the device, or restart the computer.</source>
        <translation>Przeładuj reguły udev i zastosuj je do urządzenia albo uruchom komputer ponownie.</translation>
    </message>
    <message>
        <source>logind cannot be asked who is at the seat (%1).</source>
        <translation>nie można zapytać logind, kto jest przy stanowisku (%1).</translation>
    </message>
    <message>
        <source>you are not in a login session at the seat.</source>
        <translation>nie jesteś w sesji logowania przy stanowisku.</translation>
    </message>
    <message>
        <source>you are logged in remotely, not at the seat.</source>
        <translation>jesteś zalogowany zdalnie, nie przy stanowisku.</translation>
    </message>
    <message>
        <source>your session has no seat.</source>
        <translation>twoja sesja nie ma stanowiska.</translation>
    </message>
    <message>
        <source>your session is not the active one at %1.</source>
        <translation>twoja sesja nie jest aktywną sesją na %1.</translation>
    </message>
    <message>
        <source>The rule gives access to the user of the active session at the computer&apos;s seat: use the program from the desktop there, or switch to that session.</source>
        <translation>Reguła daje dostęp użytkownikowi aktywnej sesji przy stanowisku komputera: używaj programu z tamtego pulpitu albo przełącz się na tę sesję.</translation>
    </message>
    <message>
        <source>it has not been set up again since the rule was installed.</source>
        <translation>nie został ponownie skonfigurowany od instalacji reguły.</translation>
    </message>
    <message>
        <source>the user at the seat has not been given access.</source>
        <translation>użytkownik przy stanowisku nie otrzymał dostępu.</translation>
    </message>
    <message>
        <source> If that does not help, log out and in again.</source>
        <translation> Jeśli to nie pomoże, wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>inny program</translation>
    </message>
    <message>
        <source>another program (pid %1)</source>
        <translation>inny program (pid %1)</translation>
    </message>
    <message>
        <source>This program holds the wheel base.</source>
        <translation>Ten program trzyma bazę.</translation>
    </message>
    <message>
        <source>The window holds the wheel base (%1); the companion&apos;s commands go through it.</source>
        <translation>Okno trzyma bazę (%1); polecenia programu towarzyszącego idą przez nie.</translation>
    </message>
    <message>
        <source>The wheel base is in use by %1.</source>
        <translation>Baza jest używana przez %1.</translation>
    </message>
    <message>
        <source>Close that program; the wheel base is free as soon as it ends.</source>
        <translation>Zamknij ten program; baza będzie wolna, gdy tylko się zakończy.</translation>
    </message>
    <message>
        <source>No other program holds the wheel base.</source>
        <translation>Żaden inny program nie trzyma bazy.</translation>
    </message>
    <message>
        <source>logind answers: suspend, resume and the end of the session are followed.</source>
        <translation>logind odpowiada: uśpienie, wznowienie i koniec sesji są śledzone.</translation>
    </message>
    <message>
        <source>logind cannot be reached (%1): the wheel base is not let go before the computer sleeps.</source>
        <translation>logind jest nieosiągalny (%1): baza nie jest zwalniana przed uśpieniem komputera.</translation>
    </message>
    <message>
        <source>The program finds the wheel base again after a resume by itself. Power events need systemd-logind (or elogind) on the system bus.</source>
        <translation>Program sam znajdzie bazę po wznowieniu. Zdarzenia zasilania wymagają systemd-logind (lub elogind) na magistrali systemowej.</translation>
    </message>
    <message>
        <source>The session bus answers.</source>
        <translation>Magistrala sesji odpowiada.</translation>
    </message>
    <message>
        <source>There is no session bus: one window per session, the tray and the companion through the window need it; the companion then uses the wheel base directly.</source>
        <translation>Brak magistrali sesji: potrzebują jej jedno okno na sesję, zasobnik i program towarzyszący przez okno; program towarzyszący używa wtedy bazy bezpośrednio.</translation>
    </message>
    <message>
        <source>Start the programs in the desktop session, or give them a bus of their own:</source>
        <translation>Uruchom programy w sesji pulpitu albo daj im własną magistralę:</translation>
    </message>
    <message>
        <source>There is no session bus.</source>
        <translation>Brak magistrali sesji.</translation>
    </message>
    <message>
        <source>The panel has a tray: minimizing hides the window there.</source>
        <translation>Panel ma zasobnik: minimalizacja chowa tam okno.</translation>
    </message>
    <message>
        <source>No tray host (StatusNotifierWatcher) runs: minimizing leaves the window in the task bar.</source>
        <translation>Nie działa żaden host zasobnika (StatusNotifierWatcher): minimalizacja zostawia okno na pasku zadań.</translation>
    </message>
    <message>
        <source>Turn on the panel&apos;s tray (status notifier or app indicator support) to hide the window there.</source>
        <translation>Włącz zasobnik panelu (obsługę status notifier lub app indicator), aby chować tam okno.</translation>
    </message>
    <message>
        <source>A notification service answers.</source>
        <translation>Usługa powiadomień odpowiada.</translation>
    </message>
    <message>
        <source>No notification service (org.freedesktop.Notifications): messages of the window hidden in the tray are not shown.</source>
        <translation>Brak usługi powiadomień (org.freedesktop.Notifications): komunikaty okna schowanego w zasobniku nie są pokazywane.</translation>
    </message>
    <message>
        <source>Start the desktop&apos;s notification service.</source>
        <translation>Uruchom usługę powiadomień pulpitu.</translation>
    </message>
    <message>
        <source>%1 is named in sysfs but missing under /dev/input (%2).</source>
        <translation>%1 jest wymieniony w sysfs, ale brak go w /dev/input (%2).</translation>
    </message>
    <message>
        <source>udev has not made the node yet, or has removed it: plug the wheel base in again.</source>
        <translation>udev jeszcze nie utworzył węzła albo go usunął: podłącz bazę ponownie.</translation>
    </message>
    <message>
        <source>udev&apos;s tags could not be read</source>
        <translation>nie udało się odczytać znaczników udev</translation>
    </message>
    <message>
        <source>udev tags it uaccess for the user at the seat</source>
        <translation>udev nadaje mu znacznik uaccess dla użytkownika przy stanowisku</translation>
    </message>
    <message>
        <source>udev has not tagged it uaccess</source>
        <translation>udev nie nadał mu znacznika uaccess</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing by you (%2; %3; %4). </source>
        <translation>Nie możesz otworzyć %1 do odczytu i zapisu (%2; %3; %4). </translation>
    </message>
    <message>
        <source>udev takes it for a joystick but gave it no uaccess tag.</source>
        <translation>udev uznaje go za joystick, ale nie nadał mu znacznika uaccess.</translation>
    </message>
    <message>
        <source>udev does not take it for a joystick, so it gives the user at the seat no access to it.</source>
        <translation>udev nie uznaje go za joystick, więc nie daje dostępu użytkownikowi przy stanowisku.</translation>
    </message>
    <message>
        <source>Plug the wheel base in again; if the node stays untagged, udev&apos;s rules for joysticks do not apply to it (see what udev knows of it):</source>
        <translation>Podłącz bazę ponownie; jeśli węzeł nadal nie ma znacznika, reguły udev dla joysticków go nie obejmują (zobacz, co udev o nim wie):</translation>
    </message>
    <message>
        <source>Games started in the active session at the seat get access; ones started from here do not.</source>
        <translation>Gry uruchomione w aktywnej sesji przy stanowisku mają dostęp; uruchomione stąd — nie.</translation>
    </message>
    <message>
        <source> You can read and write it (%1; %2).</source>
        <translation> Możesz go odczytywać i zapisywać (%1; %2).</translation>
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
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nie sprawdzono</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Co zrobić</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Sprawdź konfigurację</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Napraw</translation>
    </message>
    <message>
        <source>Installs the device access rule, asking for an administrator&apos;s password, then checks again</source>
        <translation>Instaluje regułę dostępu do urządzenia, prosząc o hasło administratora, a potem sprawdza ponownie</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>First problem: %1</source>
        <translation>Pierwszy problem: %1</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Nic nie przeszkadza w używaniu bazy.</translation>
    </message>
    <message>
        <source>No problem found</source>
        <translation>Nie znaleziono problemów</translation>
    </message>
    <message>
        <source>“Fix” does this for you.</source>
        <translation>„Napraw” zrobi to za Ciebie.</translation>
    </message>
</context>
<context>
    <name>karvo::TMainForm</name>
    <message>
        <source>&amp;Unplug the Wheel Base</source>
        <translation>&amp;Odłącz bazę</translation>
    </message>
    <message>
        <source>&amp;Plug In the Wheel Base</source>
        <translation>&amp;Podłącz bazę</translation>
    </message>
    <message>
        <source>Answer &amp;Slowly (%1 s an Answer)</source>
        <translation>Odpowiadaj &amp;wolno (%1 s na odpowiedź)</translation>
    </message>
    <message>
        <source>Stop &amp;Answering</source>
        <translation>Prz&amp;estań odpowiadać</translation>
    </message>
    <message>
        <source>Sim&amp;ulation</source>
        <translation>Sy&amp;mulacja</translation>
    </message>
</context>
<context>
    <name>karvo::TelemetryHistory</name>
    <message>
        <source>Total Force</source>
        <translation>Siła całkowita</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Siła stała</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Siła rampy</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Siła sprężyny</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Siła tłumienia</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Siła bezwładności</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Siła tarcia</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Siła prostokątna</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Siła trójkątna</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Siła sinusoidalna</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Piła w górę</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Piła w dół</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Siła ogranicznika</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Siła użytkownika</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Kąt (°)</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Oś X</translation>
    </message>
</context>
<context>
    <name>karvo::TrayIcon</name>
    <message>
        <source>%1 (Simulated)</source>
        <translation>%1 (symulowana)</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Symulowana</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>karvo::WindowFieldText</name>
    <message>
        <source>%1% is out of range (0% to %2%)</source>
        <translation>%1% jest poza zakresem (0% do %2%)</translation>
    </message>
</context>
</TS>
