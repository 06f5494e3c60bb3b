<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>karvo::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Wheel base firmware %1</source>
        <translation>Micrologiciel de la base %1</translation>
    </message>
    <message>
        <source>Wheel base connected; its firmware version has not been read yet</source>
        <translation>Base connectée ; sa version de micrologiciel n&apos;a pas encore été lue</translation>
    </message>
    <message>
        <source>No wheel base connected</source>
        <translation>Aucune base connectée</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Réglages : %1</translation>
    </message>
    <message>
        <source>Application log: %1</source>
        <translation>Journal de l&apos;application : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Games: %1</source>
        <translation>Jeux : %1</translation>
    </message>
    <message>
        <source>Debug log (with &quot;Log to File&quot;): %1</source>
        <translation>Journal de débogage (avec « Journal dans un fichier ») : %1</translation>
    </message>
    <message>
        <source>Simulated wheel base: %1</source>
        <translation>Base simulée : %1</translation>
    </message>
    <message>
        <source>Files in use:</source>
        <translation>Fichiers utilisés :</translation>
    </message>
</context>
<context>
    <name>karvo::BasePage</name>
    <message>
        <source>Steering</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Maximum steering angle</source>
        <translation>Angle de rotation maximal</translation>
    </message>
    <message>
        <source>Degrees of wheel rotation, lock to lock</source>
        <translation>Degrés de rotation du volant, de butée à butée</translation>
    </message>
    <message>
        <source>Decrease maximum steering angle</source>
        <translation>Réduire l&apos;angle de rotation maximal</translation>
    </message>
    <message>
        <source>Increase maximum steering angle</source>
        <translation>Augmenter l&apos;angle de rotation maximal</translation>
    </message>
    <message>
        <source>Decrease the maximum steering angle by one degree</source>
        <translation>Réduire l&apos;angle de rotation maximal d&apos;un degré</translation>
    </message>
    <message>
        <source>Increase the maximum steering angle by one degree</source>
        <translation>Augmenter l&apos;angle de rotation maximal d&apos;un degré</translation>
    </message>
    <message>
        <source>Max &amp;Angle</source>
        <translation>Angle ma&amp;x.</translation>
    </message>
    <message>
        <source>Centerize</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Makes the wheel&apos;s present position its centre</source>
        <translation>Fait de la position actuelle du volant son centre</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Starts the wheel base&apos;s calibration</source>
        <translation>Lance la calibration de la base</translation>
    </message>
    <message>
        <source>Force Settings</source>
        <translation>Réglages de force</translation>
    </message>
    <message>
        <source>S&amp;top Force</source>
        <translation>Force de b&amp;utée</translation>
    </message>
    <message>
        <source>Stop force</source>
        <translation>Force de butée</translation>
    </message>
    <message>
        <source>M&amp;in Force</source>
        <translation>Force m&amp;in.</translation>
    </message>
    <message>
        <source>Minimum force</source>
        <translation>Force minimale</translation>
    </message>
    <message>
        <source>Max Force</source>
        <translation>Force max.</translation>
    </message>
    <message>
        <source>Maximum force</source>
        <translation>Force maximale</translation>
    </message>
    <message>
        <source>Advanced Filter</source>
        <translation>Filtre avancé</translation>
    </message>
    <message>
        <source>&amp;Overall</source>
        <translation>Gl&amp;obal</translation>
    </message>
    <message>
        <source>Overall filter</source>
        <translation>Filtre global</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Damper filter</source>
        <translation>Filtre d&apos;amortissement</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inertie</translation>
    </message>
    <message>
        <source>Inertia filter</source>
        <translation>Filtre d&apos;inertie</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Friction</translation>
    </message>
    <message>
        <source>Friction filter</source>
        <translation>Filtre de friction</translation>
    </message>
    <message>
        <source>FFB frequency</source>
        <translation>Fréquence FFB</translation>
    </message>
    <message>
        <source>Filter Q factor</source>
        <translation>Facteur Q du filtre</translation>
    </message>
    <message>
        <source>Filter peak gain</source>
        <translation>Gain de crête du filtre</translation>
    </message>
    <message>
        <source>FFB Frequency</source>
        <translation>Fréquence FFB</translation>
    </message>
    <message>
        <source>&amp;Q Factor</source>
        <translation>Facteur &amp;Q</translation>
    </message>
    <message>
        <source>Pea&amp;k Gain</source>
        <translation>Gain de crêt&amp;e</translation>
    </message>
    <message>
        <source>Game Effects</source>
        <translation>Effets du jeu</translation>
    </message>
    <message>
        <source>Enable Te&amp;lemetry</source>
        <translation>Activer la té&amp;lémétrie</translation>
    </message>
    <message>
        <source>Enable telemetry</source>
        <translation>Activer la télémétrie</translation>
    </message>
    <message>
        <source>O&amp;verall</source>
        <translation>Gai&amp;n global</translation>
    </message>
    <message>
        <source>Game overall gain</source>
        <translation>Jeu : gain global</translation>
    </message>
    <message>
        <source>Constant Gain</source>
        <translation>Gain constant</translation>
    </message>
    <message>
        <source>Game constant gain</source>
        <translation>Jeu : gain constant</translation>
    </message>
    <message>
        <source>Ramp Gain</source>
        <translation>Gain rampe</translation>
    </message>
    <message>
        <source>Game ramp gain</source>
        <translation>Jeu : gain rampe</translation>
    </message>
    <message>
        <source>Spring Gain</source>
        <translation>Gain ressort</translation>
    </message>
    <message>
        <source>Game spring gain</source>
        <translation>Jeu : gain ressort</translation>
    </message>
    <message>
        <source>Damper Gain</source>
        <translation>Gain amortissement</translation>
    </message>
    <message>
        <source>Game damper gain</source>
        <translation>Jeu : gain amortissement</translation>
    </message>
    <message>
        <source>Inertia Gain</source>
        <translation>Gain inertie</translation>
    </message>
    <message>
        <source>Game inertia gain</source>
        <translation>Jeu : gain inertie</translation>
    </message>
    <message>
        <source>Friction Gain</source>
        <translation>Gain friction</translation>
    </message>
    <message>
        <source>Game friction gain</source>
        <translation>Jeu : gain friction</translation>
    </message>
    <message>
        <source>Square Gain</source>
        <translation>Gain carré</translation>
    </message>
    <message>
        <source>Game square gain</source>
        <translation>Jeu : gain carré</translation>
    </message>
    <message>
        <source>Triangle Gain</source>
        <translation>Gain triangle</translation>
    </message>
    <message>
        <source>Game triangle gain</source>
        <translation>Jeu : gain triangle</translation>
    </message>
    <message>
        <source>Sine Gain</source>
        <translation>Gain sinus</translation>
    </message>
    <message>
        <source>Game sine gain</source>
        <translation>Jeu : gain sinus</translation>
    </message>
    <message>
        <source>Sawtooth Up</source>
        <translation>Scie montante</translation>
    </message>
    <message>
        <source>Game sawtooth up gain</source>
        <translation>Jeu : gain dent de scie montante</translation>
    </message>
    <message>
        <source>Sawtooth Down</source>
        <translation>Scie descendante</translation>
    </message>
    <message>
        <source>Game sawtooth down gain</source>
        <translation>Jeu : gain dent de scie descendante</translation>
    </message>
    <message>
        <source>User Effects</source>
        <translation>Effets utilisateur</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Ressort</translation>
    </message>
    <message>
        <source>%1 effect</source>
        <translation>Effet %1</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>%1 force</source>
        <translation>%1 : force</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>%1 gain</source>
        <translation>%1 : gain</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Effect offset</source>
        <translation>Décalage de l&apos;effet</translation>
    </message>
    <message>
        <source>Effect gain</source>
        <translation>Gain de l&apos;effet</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Effect saturation</source>
        <translation>Saturation de l&apos;effet</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Effect coefficient</source>
        <translation>Coefficient de l&apos;effet</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Envoyer les réglages de cette page à la base</translation>
    </message>
    <message>
        <source>Not applied yet</source>
        <translation>Pas encore appliqué</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>&amp;Profiles</source>
        <translation>&amp;Profils</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Charger le profil</translation>
    </message>
    <message>
        <source>Loads the chosen profile on the wheel base</source>
        <translation>Charge le profil choisi sur la base</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Saves the settings on the wheel base into the chosen profile</source>
        <translation>Enregistre les réglages de la base dans le profil choisi</translation>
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
        <translation>Utiliser la base simulée intégrée.</translation>
    </message>
    <message>
        <source>With --simulate: append every report on the wire to &lt;file&gt;.</source>
        <translation>Avec --simulate : ajouter chaque rapport sur la ligne à &lt;file&gt;.</translation>
    </message>
    <message>
        <source>With --simulate: statistics rate off, gentle (default), 1khz or max.</source>
        <translation>Avec --simulate : fréquence des statistiques off, gentle (par défaut), 1khz ou max.</translation>
    </message>
    <message>
        <source>Start in the system tray (minimized where there is none).</source>
        <translation>Démarrer dans la zone de notification (réduit là où il n&apos;y en a pas).</translation>
    </message>
    <message>
        <source>Show the texts in this language: en, de, fr, es, it, pl or pt_BR (default: the one chosen in Preferences).</source>
        <translation>Afficher les textes dans cette langue : en, de, fr, es, it, pl ou pt_BR (par défaut : celle choisie dans les Préférences).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>option &quot;%1&quot; needs a value</source>
        <translation>l&apos;option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>unknown statistics rate &quot;%1&quot; (use off, gentle, 1khz or max)</source>
        <translation>fréquence des statistiques inconnue « %1 » (utilisez off, gentle, 1khz ou max)</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (use %2)</source>
        <translation>langue inconnue « %1 » (utilisez %2)</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace demande --simulate</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Try &quot;karvo-wheel-config --help&quot; for the options.</source>
        <translation>Essayez « karvo-wheel-config --help » pour voir les options.</translation>
    </message>
    <message>
        <source>%1 (simulated wheel base)</source>
        <translation>%1 (base simulée)</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2); its window is shown.</source>
        <translation>%1 est déjà lancé (pid %2) ; sa fenêtre est affichée.</translation>
    </message>
    <message>
        <source>%1 is already running (pid %2).</source>
        <translation>%1 est déjà lancé (pid %2).</translation>
    </message>
    <message>
        <source>Usage: karvo-wheel-config [options]</source>
        <translation>Utilisation : karvo-wheel-config [options]</translation>
    </message>
    <message>
        <source>Karvo Wheel Configuration: finds the Karvo wheel base, edits its configuration and profiles, and shows what it streams.</source>
        <translation>Karvo Wheel Configuration : trouve la base Karvo, modifie sa configuration et ses profils, et affiche ce qu&apos;elle transmet.</translation>
    </message>
    <message>
        <source>The toolkit&apos;s own options (-platform, -style, -session, ...) are accepted too.</source>
        <translation>Les options propres à la bibliothèque graphique (-platform, -style, -session, ...) sont aussi acceptées.</translation>
    </message>
    <message>
        <source>The command-line companion is karvo-wheel; see man karvo-wheel-config.</source>
        <translation>Le compagnon en ligne de commande est karvo-wheel ; voir man karvo-wheel-config.</translation>
    </message>
</context>
<context>
    <name>karvo::CommandTable</name>
    <message>
        <source>link, device node, product name, firmware version</source>
        <translation>liaison, nœud de périphérique, nom du produit, version du micrologiciel</translation>
    </message>
    <message>
        <source>Finds the wheel base, asks for its firmware version and prints the link,
the device node, the product name and the firmware version.</source>
        <translation>Trouve la base, demande sa version de micrologiciel et affiche la liaison,
le nœud de périphérique, le nom du produit et la version du micrologiciel.</translation>
    </message>
    <message>
        <source>load or save profile N (1 to 5)</source>
        <translation>charger ou enregistrer le profil N (1 à 5)</translation>
    </message>
    <message>
        <source>profile load N   Loads profile N (1 to 5) as the window&apos;s &quot;Load&quot; button does,
                 then writes the loaded settings back once the wheel base has
                 answered, and stores N as the active profile, so that the next
                 start of the window applies the same profile.
profile save N   Saves profile N as the window&apos;s &quot;Save&quot; button does: the
                 profile&apos;s current settings are written and stored in the wheel
                 base; N becomes the active profile.</source>
        <translation>profile load N   Charge le profil N (1 à 5) comme le bouton « Charger » de la fenêtre,
                 puis réécrit les réglages chargés une fois que la base a
                 répondu, et retient N comme profil actif, pour que le prochain
                 démarrage de la fenêtre applique le même profil.
profile save N   Enregistre le profil N comme le bouton « Enregistrer » de la fenêtre : les
                 réglages actuels du profil sont écrits et enregistrés dans la
                 base ; N devient le profil actif.</translation>
    </message>
    <message>
        <source>the records of a profile slot or the hardware records</source>
        <translation>les enregistrements d&apos;un emplacement de profil ou du matériel</translation>
    </message>
    <message>
        <source>Reads the records of profile N&apos;s slot (the active profile without --profile), or
with &apos;hardware&apos; the motor and joystick records, and prints them as
RECORD.FIELD=VALUE lines in the field names of the profile file format and the
numbers and units the window shows (wheelBase.totalForceGain=30%); with --raw,
the wire values of the format (3000); with --json, the format&apos;s record objects.</source>
        <translation>Lit les enregistrements de l&apos;emplacement du profil N (le profil actif sans --profile), ou
avec &apos;hardware&apos; les enregistrements motor et joystick, et les affiche en lignes
RECORD.FIELD=VALUE avec les noms de champs du format de fichier de profil et les
nombres et unités de la fenêtre (wheelBase.totalForceGain=30%) ; avec --raw,
les valeurs du protocole (3000) ; avec --json, les objets d&apos;enregistrement du format.</translation>
    </message>
    <message>
        <source>change fields of a profile slot or of the hardware</source>
        <translation>modifier des champs d&apos;un emplacement de profil ou du matériel</translation>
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
        <translation>Modifie des champs de l&apos;emplacement du profil N (enregistrements wheelBase et userEffect) ou,
avec &apos;hardware&apos;, des enregistrements matériels (motor et joystick), par exemple
  karvo-wheel set wheelBase.steeringAngle=900 userEffect.enableSpring=false
Les valeurs sont celles de la fenêtre ; un gain demande son unité (wheelBase.totalForceGain=30%)
et une liste prend le texte ou le numéro de son entrée. Avec --raw ce sont les valeurs du protocole
(--raw wheelBase.totalForceGain=3000). Chacune est vérifiée comme lors d&apos;un import de fichier,
toutes avant le moindre envoi. L&apos;emplacement est lu, modifié et réécrit comme
le fait « Appliquer » dans la fenêtre ; --save l&apos;enregistre ensuite dans la base.</translation>
    </message>
    <message>
        <source>write profile N to a profile file</source>
        <translation>écrire le profil N dans un fichier de profil</translation>
    </message>
    <message>
        <source>Reads profile N&apos;s slot and writes it to FILE in the profile file format.</source>
        <translation>Lit l&apos;emplacement du profil N et l&apos;écrit dans FILE au format de fichier de profil.</translation>
    </message>
    <message>
        <source>write a profile file to profile N</source>
        <translation>écrire un fichier de profil dans le profil N</translation>
    </message>
    <message>
        <source>Checks the profile file FILE whole, then writes its records to profile N&apos;s slot;
--save then stores them in the wheel base. A file with a fault changes nothing
and ends with exit code 2.</source>
        <translation>Vérifie entièrement le fichier de profil FILE, puis écrit ses enregistrements dans l&apos;emplacement du profil N ;
--save les enregistre ensuite dans la base. Un fichier erroné ne change rien
et se termine avec le code de sortie 2.</translation>
    </message>
    <message>
        <source>the five profiles and the hardware settings into a backup file</source>
        <translation>les cinq profils et les réglages matériels dans un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>Loads and reads each profile slot and the hardware slot, then loads the active
profile again, and writes everything to FILE. The file is written only when
every answer has come.</source>
        <translation>Charge et lit chaque emplacement de profil et l&apos;emplacement matériel, puis recharge le profil
actif et écrit le tout dans FILE. Le fichier n&apos;est écrit qu&apos;une fois
toutes les réponses arrivées.</translation>
    </message>
    <message>
        <source>a backup file back into the wheel base</source>
        <translation>un fichier de sauvegarde vers la base</translation>
    </message>
    <message>
        <source>Checks the backup file FILE whole, then writes and saves each profile slot and the
hardware settings, and loads the active profile again. Asks first unless --yes is
given; without a terminal to ask on, --yes is needed.</source>
        <translation>Vérifie entièrement le fichier de sauvegarde FILE, puis écrit et enregistre chaque emplacement de profil et
les réglages matériels, et recharge le profil actif. Demande d&apos;abord, sauf avec
--yes ; sans terminal pour demander, --yes est nécessaire.</translation>
    </message>
    <message>
        <source>start the calibration of the wheel</source>
        <translation>lancer la calibration du volant</translation>
    </message>
    <message>
        <source>Starts the calibration of the wheel, for profile N or the active profile.</source>
        <translation>Lance la calibration du volant, pour le profil N ou le profil actif.</translation>
    </message>
    <message>
        <source>centre the wheel</source>
        <translation>centrer le volant</translation>
    </message>
    <message>
        <source>Centres the wheel, for profile N or the active profile.</source>
        <translation>Centre le volant, pour le profil N ou le profil actif.</translation>
    </message>
    <message>
        <source>live statistics</source>
        <translation>statistiques en direct</translation>
    </message>
    <message>
        <source>Shows the statistics that the wheel base streams (encoder, PWM, calculated
forces, effect forces, joystick axes) as a table that refreshes, in the numbers
the window&apos;s &quot;Debug&quot; page shows (with --raw, the wire values), or with --json
as one JSON object per line and record, keyed by the record&apos;s field names
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Runs for S
seconds, or until interrupted; ends with exit code 1 when the stream stops for
longer than the time-out.</source>
        <translation>Affiche les statistiques que la base diffuse (codeur, PWM, forces
calculées, forces des effets, axes du joystick) en tableau actualisé, avec les nombres
de la page « Débogage » de la fenêtre (avec --raw, les valeurs du protocole), ou avec --json
en un objet JSON par ligne et par enregistrement, avec les noms de champs comme clés
(&quot;record&quot;, &quot;elapsedMs&quot;, &quot;currentPos&quot;, &quot;totalForce&quot;, ...). Dure S
secondes ou jusqu&apos;à interruption ; se termine avec le code 1 si le flux s&apos;arrête
plus longtemps que le délai.</translation>
    </message>
    <message>
        <source>force feedback through the kernel, checked against what the base renders</source>
        <translation>retour de force via le noyau, vérifié par ce que rend la base</translation>
    </message>
    <message>
        <source>the rules that load a profile per game</source>
        <translation>les règles qui chargent un profil par jeu</translation>
    </message>
    <message>
        <source>what keeps the wheel base from being used, and what to do</source>
        <translation>ce qui empêche d&apos;utiliser la base, et que faire</translation>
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
        <translation>Vérifie, dans l&apos;ordre, ce dont la base a besoin : qu&apos;elle soit sur USB, son interface HID
et son nœud /dev/hidraw, l&apos;accès au nœud (la règle d&apos;accès à l&apos;appareil installée et
appliquée, l&apos;utilisateur au poste) et qu&apos;aucun autre programme ne la tienne ; puis ce que la
fenêtre utilise à côté : logind, le bus de session, une zone de notification, un service de notifications.
Affiche une ligne par vérification et ce qu&apos;il faut faire pour le premier problème ; avec --json,
chaque vérification avec son identifiant, son état, son constat et son conseil.
--fix installe la règle d&apos;accès à l&apos;appareil quand son absence est le premier problème (en
demandant le mot de passe d&apos;un administrateur par pkexec), puis vérifie à nouveau.
Code de sortie 0 quand rien n&apos;empêche d&apos;utiliser la base, sinon celui du
premier problème : 3 pas de base, 4 pas d&apos;accès, 5 utilisée par un autre programme.</translation>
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
        <translation>ffb info           Le joystick de la base (son nœud d&apos;événements) et ce qu&apos;il offre :
                   nom, identifiants, axes, types d&apos;effets, nombre d&apos;effets qu&apos;il contient,
                   gain et autocentrage, le pilote et le noyau.
ffb play EFFECT [--strength P%] [--seconds S] [--yes]
                   Joue un court motif standard de EFFECT (constant, ramp,
                   spring, damper, inertia, friction, square, triangle, sine,
                   saw-up, saw-down) par le noyau pendant S secondes (au plus 2)
                   et dit ce que la base a rendu.
ffb check [--strength P%] [--yes]
                   Joue chaque type d&apos;effet l&apos;un après l&apos;autre et affiche chaque
                   verdict et une ligne globale ; avec --json, le rapport.
La force (25 % par défaut, au plus 100 %) plafonne le niveau, l&apos;amplitude ou les
coefficients propres à chaque effet ; le gain et l&apos;autocentrage de l&apos;appareil ne sont jamais écrits. Le volant
bouge : play et check demandent d&apos;abord sauf si --yes est donné, et sans terminal pour
demander, --yes est nécessaire. Code de sortie 0 quand chaque effet joué a atteint la base, 1
quand l&apos;un ne l&apos;a pas atteinte ; 3, 4 ou 5 quand la base ou son nœud d&apos;événements manque, ne peut
être ouvert ou est utilisé. Quand la fenêtre du même mode tourne, c&apos;est elle qui joue
(après la confirmation ici) : elle montre ce qui joue et répond avec les verdicts.</translation>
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
        <translation>games list                  le commutateur, le profil par défaut et les règles
games add NAME (--exe NAME | --steam-app ID) --profile N
                            une règle : le jeu NAME, reconnu par le nom de son exécutable
                            ou son ID d&apos;application Steam, charge le profil N à son lancement
games remove NAME           retire la règle de ce nom
games default N|none        le profil chargé quand le dernier jeu se termine
games enable on|off         change de profil selon le jeu, ou non
Les règles sont dans games.json, dans le dossier des réglages de la fenêtre. Avec --json,
chaque commande affiche les règles après le changement en un seul document JSON.</translation>
    </message>
</context>
<context>
    <name>karvo::CompanionText</name>
    <message>
        <source>--profile needs a profile number, 1 to 5</source>
        <translation>--profile attend un numéro de profil, de 1 à 5</translation>
    </message>
    <message>
        <source>--profile: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>--profile : &apos;%1&apos; n&apos;est pas un numéro de profil (1 à 5)</translation>
    </message>
    <message>
        <source>the active profile stored in %1 (ActiveProfile=%2 in [Profiles]) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>le profil actif enregistré dans %1 (ActiveProfile=%2 dans [Profiles]) n&apos;est pas l&apos;un des profils 1 à 5 ; indiquez-en un avec --profile N</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>profile: unknown action &apos;%1&apos; (load or save)</source>
        <translation>profile : action inconnue &apos;%1&apos; (load ou save)</translation>
    </message>
    <message>
        <source>profile %1 needs a profile number, 1 to 5</source>
        <translation>profile %1 attend un numéro de profil, de 1 à 5</translation>
    </message>
    <message>
        <source>profile %1: &apos;%2&apos; is not a profile number (1 to 5)</source>
        <translation>profile %1 : &apos;%2&apos; n&apos;est pas un numéro de profil (1 à 5)</translation>
    </message>
    <message>
        <source>export needs a profile number and a file</source>
        <translation>export attend un numéro de profil et un fichier</translation>
    </message>
    <message>
        <source>export: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>export : &apos;%1&apos; n&apos;est pas un numéro de profil (1 à 5)</translation>
    </message>
    <message>
        <source>import needs a file and a profile number</source>
        <translation>import attend un fichier et un numéro de profil</translation>
    </message>
    <message>
        <source>import: &apos;%1&apos; is not a profile number (1 to 5)</source>
        <translation>import : &apos;%1&apos; n&apos;est pas un numéro de profil (1 à 5)</translation>
    </message>
    <message>
        <source>backup needs a file</source>
        <translation>backup attend un fichier</translation>
    </message>
    <message>
        <source>restore needs a file</source>
        <translation>restore attend un fichier</translation>
    </message>
    <message>
        <source>restore replaces every profile and the hardware settings; add --yes</source>
        <translation>restore remplace chaque profil et les réglages matériels ; ajoutez --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was changed</source>
        <translation>annulé ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>profile needs &apos;load N&apos; or &apos;save N&apos;</source>
        <translation>profile attend &apos;load N&apos; ou &apos;save N&apos;</translation>
    </message>
    <message>
        <source>--profile and hardware exclude each other</source>
        <translation>--profile et hardware s&apos;excluent</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not RECORD.FIELD=VALUE</source>
        <translation>&apos;%1&apos; n&apos;est pas de la forme RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>%1 is a hardware record: use &apos;set hardware&apos;</source>
        <translation>%1 est un enregistrement matériel : utilisez &apos;set hardware&apos;</translation>
    </message>
    <message>
        <source>%1 is a profile record: leave out &apos;hardware&apos;</source>
        <translation>%1 est un enregistrement de profil : retirez &apos;hardware&apos;</translation>
    </message>
    <message>
        <source>unknown record &apos;%1&apos; (%2)</source>
        <translation>enregistrement inconnu &apos;%1&apos; (%2)</translation>
    </message>
    <message>
        <source>set needs at least one RECORD.FIELD=VALUE</source>
        <translation>set attend au moins un RECORD.FIELD=VALUE</translation>
    </message>
    <message>
        <source>--seconds needs a number of seconds</source>
        <translation>--seconds attend un nombre de secondes</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a positive number of seconds</source>
        <translation>--seconds : &apos;%1&apos; n&apos;est pas un nombre positif de secondes</translation>
    </message>
    <message>
        <source>the wheel base sent no statistics within %1 ms</source>
        <translation>la base n&apos;a envoyé aucune statistique en %1 ms</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>%1 loaded (slot %2) and applied; it is the active profile now.</source>
        <translation>%1 chargé (emplacement %2) et appliqué ; c&apos;est maintenant le profil actif.</translation>
    </message>
    <message>
        <source>%1 saved (slot %2).</source>
        <translation>%1 enregistré (emplacement %2).</translation>
    </message>
    <message>
        <source>Calibration started (%1, slot %2).</source>
        <translation>Calibrage lancé (%1, emplacement %2).</translation>
    </message>
    <message>
        <source>Centring started (%1, slot %2).</source>
        <translation>Centrage lancé (%1, emplacement %2).</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Liaison :</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Périphérique :</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produit :</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Micrologiciel :</translation>
    </message>
    <message>
        <source>The wheel will move. Are your hands clear of the wheel, or on it? [y/N] </source>
        <translation>Le volant va bouger. Vos mains sont-elles éloignées du volant, ou posées dessus ? [y/N] </translation>
    </message>
    <message>
        <source>the wheel will move; add --yes</source>
        <translation>le volant va bouger ; ajoutez --yes</translation>
    </message>
    <message>
        <source>cancelled; nothing was played</source>
        <translation>annulé ; rien n&apos;a été joué</translation>
    </message>
    <message>
        <source>the window answered with a node that is not valid: %1</source>
        <translation>la fenêtre a répondu avec un nœud non valide : %1</translation>
    </message>
    <message>
        <source>the window answered with a report that is not valid: %1</source>
        <translation>la fenêtre a répondu avec un rapport non valide : %1</translation>
    </message>
    <message>
        <source>ffb needs info, play or check</source>
        <translation>ffb attend info, play ou check</translation>
    </message>
    <message>
        <source>ffb: &apos;%1&apos; is not info, play or check</source>
        <translation>ffb : &apos;%1&apos; n&apos;est ni info, ni play, ni check</translation>
    </message>
    <message>
        <source>--strength needs a percentage</source>
        <translation>--strength attend un pourcentage</translation>
    </message>
    <message>
        <source>--strength: &apos;%1&apos; is not a percentage from 1 to 100</source>
        <translation>--strength : &apos;%1&apos; n&apos;est pas un pourcentage de 1 à 100</translation>
    </message>
    <message>
        <source>--seconds: &apos;%1&apos; is not a number of seconds above 0, at most 2</source>
        <translation>--seconds : &apos;%1&apos; n&apos;est pas un nombre de secondes supérieur à 0, au plus 2</translation>
    </message>
    <message>
        <source>ffb play needs an effect</source>
        <translation>ffb play attend un effet</translation>
    </message>
    <message>
        <source>ffb play: &apos;%1&apos; is not one of constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</source>
        <translation>ffb play : &apos;%1&apos; n&apos;est pas l&apos;un de constant, ramp, spring, damper, inertia, friction, square, triangle, sine, saw-up, saw-down</translation>
    </message>
    <message>
        <source>the check did not end within %1 s</source>
        <translation>la vérification ne s&apos;est pas terminée en %1 s</translation>
    </message>
    <message>
        <source>stopped by a signal; every effect was erased</source>
        <translation>arrêté par un signal ; chaque effet a été effacé</translation>
    </message>
    <message>
        <source>Hardware settings</source>
        <translation>Réglages matériels</translation>
    </message>
    <message>
        <source>%1 (slot %2) written and saved.</source>
        <translation>%1 (emplacement %2) écrit et enregistré.</translation>
    </message>
    <message>
        <source>%1 (slot %2) written; not saved (add --save to keep it).</source>
        <translation>%1 (emplacement %2) écrit ; non enregistré (ajoutez --save pour le garder).</translation>
    </message>
    <message>
        <source>%1 written to %2.</source>
        <translation>%1 écrit dans %2.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3) and saved.</source>
        <translation>%1 écrit dans le profil %2 (emplacement %3) et enregistré.</translation>
    </message>
    <message>
        <source>%1 written to Profile %2 (slot %3); not saved (add --save to keep it).</source>
        <translation>%1 écrit dans le profil %2 (emplacement %3) ; non enregistré (ajoutez --save pour le garder).</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--exe needs an executable name</source>
        <translation>--exe attend un nom d&apos;exécutable</translation>
    </message>
    <message>
        <source>--steam-app needs a Steam app ID</source>
        <translation>--steam-app attend un ID d&apos;application Steam</translation>
    </message>
    <message>
        <source>games add needs a game&apos;s name</source>
        <translation>games add attend le nom d&apos;un jeu</translation>
    </message>
    <message>
        <source>--exe and --steam-app exclude each other</source>
        <translation>--exe et --steam-app s&apos;excluent</translation>
    </message>
    <message>
        <source>games add needs --exe NAME or --steam-app ID</source>
        <translation>games add attend --exe NAME ou --steam-app ID</translation>
    </message>
    <message>
        <source>games add needs --profile N</source>
        <translation>games add attend --profile N</translation>
    </message>
    <message>
        <source>--steam-app: &apos;%1&apos; is not a Steam app ID (1 to 4294967295)</source>
        <translation>--steam-app : &apos;%1&apos; n&apos;est pas un ID d&apos;application Steam (1 à 4294967295)</translation>
    </message>
    <message>
        <source>cannot add &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;ajouter &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>games needs &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; or &apos;enable&apos;</source>
        <translation>games attend &apos;list&apos;, &apos;add&apos;, &apos;remove&apos;, &apos;default&apos; ou &apos;enable&apos;</translation>
    </message>
    <message>
        <source>games remove needs a game&apos;s name</source>
        <translation>games remove attend le nom d&apos;un jeu</translation>
    </message>
    <message>
        <source>games default needs a profile number, 1 to 5, or &apos;none&apos;</source>
        <translation>games default attend un numéro de profil, de 1 à 5, ou &apos;none&apos;</translation>
    </message>
    <message>
        <source>games default: &apos;%1&apos; is not a profile number (1 to 5) or &apos;none&apos;</source>
        <translation>games default : &apos;%1&apos; n&apos;est ni un numéro de profil (1 à 5) ni &apos;none&apos;</translation>
    </message>
    <message>
        <source>games enable needs &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable attend &apos;on&apos; ou &apos;off&apos;</translation>
    </message>
    <message>
        <source>games enable: &apos;%1&apos; is not &apos;on&apos; or &apos;off&apos;</source>
        <translation>games enable : &apos;%1&apos; n&apos;est ni &apos;on&apos; ni &apos;off&apos;</translation>
    </message>
    <message>
        <source>games: unknown action &apos;%1&apos; (list, add, remove, default or enable)</source>
        <translation>games : action inconnue &apos;%1&apos; (list, add, remove, default ou enable)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Switching: %1</source>
        <translation>Changement de profil selon le jeu : %1</translation>
    </message>
    <message>
        <source>Default profile: %1</source>
        <translation>Profil par défaut : %1</translation>
    </message>
    <message>
        <source>No game rules.</source>
        <translation>Aucune règle de jeu.</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>JEU</translation>
    </message>
    <message>
        <source>RECOGNISED BY</source>
        <translation>RECONNU PAR</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>PROFIL</translation>
    </message>
    <message>
        <source>a rule named &apos;%1&apos; exists already</source>
        <translation>une règle nommée &apos;%1&apos; existe déjà</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot;: %2, Profile %3</source>
        <translation>« %1 » ajouté : %2, profil %3</translation>
    </message>
    <message>
        <source>no rule named &apos;%1&apos;</source>
        <translation>aucune règle nommée &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;</source>
        <translation>« %1 » retiré</translation>
    </message>
    <message>
        <source>the read of Profile %1</source>
        <translation>la lecture du profil %1</translation>
    </message>
    <message>
        <source>the read of the hardware settings</source>
        <translation>la lecture des réglages matériels</translation>
    </message>
    <message>
        <source>the firmware request</source>
        <translation>la demande du micrologiciel</translation>
    </message>
    <message>
        <source>the status</source>
        <translation>le statut</translation>
    </message>
    <message>
        <source>the window did not answer %1 within %2 ms</source>
        <translation>la fenêtre n&apos;a pas répondu pour %1 en %2 ms</translation>
    </message>
    <message>
        <source>the window did not carry out %1: %2 (%3)</source>
        <translation>la fenêtre n&apos;a pas exécuté %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>no wheel base found (the window on the session bus has none)</source>
        <translation>aucune base trouvée (la fenêtre sur le bus de session n&apos;en a pas)</translation>
    </message>
    <message>
        <source>the wheel base %1 (%2) cannot be opened for reading and writing; install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d and plug it in again</source>
        <translation>la base %1 (%2) ne peut pas être ouverte en lecture et en écriture ; installez la règle udev 70-karvo-wheel.rules dans /etc/udev/rules.d et rebranchez-la</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>la base est utilisée par %1</translation>
    </message>
    <message>
        <source>the window&apos;s active profile (%1) is not one of the profiles 1 to 5; name one with --profile N</source>
        <translation>le profil actif de la fenêtre (%1) n&apos;est pas l&apos;un des profils 1 à 5 ; indiquez-en un avec --profile N</translation>
    </message>
    <message>
        <source>the wheel base did not answer the firmware request within %1 ms (asked the window)</source>
        <translation>la base n&apos;a pas répondu à la demande du micrologiciel en %1 ms (demandé à la fenêtre)</translation>
    </message>
    <message>
        <source>the load of %1</source>
        <translation>la demande de chargement du %1</translation>
    </message>
    <message>
        <source>the save of %1</source>
        <translation>l&apos;enregistrement du %1</translation>
    </message>
    <message>
        <source>the calibration</source>
        <translation>le calibrage</translation>
    </message>
    <message>
        <source>the centring</source>
        <translation>le centrage</translation>
    </message>
    <message>
        <source>the window answered %1 with no JSON object</source>
        <translation>la fenêtre a répondu pour %1 sans objet JSON</translation>
    </message>
    <message>
        <source>the window answered %1 with a record that is not valid: %2</source>
        <translation>la fenêtre a répondu pour %1 avec un enregistrement non valide : %2</translation>
    </message>
    <message>
        <source>the read of %1</source>
        <translation>la lecture du %1</translation>
    </message>
    <message>
        <source>the write of %1</source>
        <translation>l&apos;écriture du %1</translation>
    </message>
    <message>
        <source>the write of the hardware settings</source>
        <translation>l&apos;écriture des réglages matériels</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>la sauvegarde</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1 ; aucun fichier de sauvegarde n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>the restore</source>
        <translation>la restauration</translation>
    </message>
    <message>
        <source>the force-feedback node</source>
        <translation>le nœud de retour de force</translation>
    </message>
    <message>
        <source>the play of %1</source>
        <translation>l&apos;exécution de %1</translation>
    </message>
    <message>
        <source>the force-feedback check</source>
        <translation>la vérification du retour de force</translation>
    </message>
    <message>
        <source>no wheel base found (no HID device with vendor ID 0x%1)</source>
        <translation>aucune base trouvée (aucun périphérique HID d&apos;identifiant fabricant 0x%1)</translation>
    </message>
    <message>
        <source>Replace the five profiles and the hardware settings of the wheel base with %1? [y/N] </source>
        <translation>Remplacer les cinq profils et les réglages matériels de la base par %1 ? [y/N] </translation>
    </message>
    <message>
        <source>cannot apply the profile: %1</source>
        <translation>impossible d&apos;appliquer le profil : %1</translation>
    </message>
    <message>
        <source>the wheel base holds %1</source>
        <translation>la base contient %1</translation>
    </message>
    <message>
        <source>the wheel base did not answer %1 within %2 ms</source>
        <translation>la base n&apos;a pas répondu à %1 en %2 ms</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Les cinq profils et les réglages matériels ont été sauvegardés dans %1.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Les cinq profils et les réglages matériels ont été restaurés.</translation>
    </message>
</context>
<context>
    <name>karvo::DebugPage</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Current Pos</source>
        <translation>Pos. actuelle</translation>
    </message>
    <message>
        <source>Max Pos</source>
        <translation>Pos. max.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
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
        <translation>Mode</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Volant</translation>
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
        <translation>Valeurs calculées</translation>
    </message>
    <message>
        <source>Total Force</source>
        <translation>Force totale</translation>
    </message>
    <message>
        <source>Total Force Gain</source>
        <translation>Gain de force totale</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Force de butée</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Force utilisateur</translation>
    </message>
    <message>
        <source>Biquad</source>
        <translation>Biquad</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Force constante</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Force ressort</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Force d&apos;amortissement</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Force d&apos;inertie</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Force de friction</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Force carré</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Force triangle</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Force sinus</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Force scie mont.</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Force scie desc.</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Force rampe</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Journal dans un fichier</translation>
    </message>
    <message>
        <source>Log records to the debug log file</source>
        <translation>Écrire les enregistrements dans le journal de débogage</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Fichier du journal de débogage</translation>
    </message>
    <message>
        <source>Choose debug log file</source>
        <translation>Choisir le fichier du journal de débogage</translation>
    </message>
    <message>
        <source>&amp;Log</source>
        <translation>Jour&amp;nal</translation>
    </message>
    <message>
        <source>System log</source>
        <translation>Journal système</translation>
    </message>
</context>
<context>
    <name>karvo::DialogPrompts</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>problème</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignoré</translation>
    </message>
    <message>
        <source>To do first (%1): %2</source>
        <translation>À faire en premier (%1) : %2</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Rien n&apos;empêche d&apos;utiliser la base.</translation>
    </message>
    <message>
        <source>doctor checks the machine for the real wheel base; the simulated one needs no setup</source>
        <translation>doctor vérifie l&apos;ordinateur pour la vraie base ; la base simulée n&apos;a besoin d&apos;aucune configuration</translation>
    </message>
    <message>
        <source>Nothing to install: the device access rule is not what keeps the wheel base from being used.</source>
        <translation>Rien à installer : ce n&apos;est pas la règle d&apos;accès à l&apos;appareil qui empêche d&apos;utiliser la base.</translation>
    </message>
    <message>
        <source>Device access rule installed; checking again.</source>
        <translation>Règle d&apos;accès à l&apos;appareil installée ; nouvelle vérification.</translation>
    </message>
</context>
<context>
    <name>karvo::EffectVerdict</name>
    <message>
        <source>reached the base: peak %1 at %2 ms</source>
        <translation>a atteint la base : crête %1 à %2 ms</translation>
    </message>
    <message>
        <source>the kernel took it but the base rendered nothing</source>
        <translation>le noyau l&apos;a accepté mais la base n&apos;a rien rendu</translation>
    </message>
    <message>
        <source>reached the base with the wrong sign: peak %1 at %2 ms</source>
        <translation>a atteint la base avec le mauvais signe : crête %1 à %2 ms</translation>
    </message>
    <message>
        <source>reached the base late: first at %1 ms, peak %2</source>
        <translation>a atteint la base en retard : d&apos;abord à %1 ms, crête %2</translation>
    </message>
    <message>
        <source>the driver does not offer this effect</source>
        <translation>le pilote ne propose pas cet effet</translation>
    </message>
    <message>
        <source>the device node cannot be opened (access)</source>
        <translation>le nœud de l&apos;appareil ne peut pas être ouvert (accès)</translation>
    </message>
    <message>
        <source>the active profile&apos;s gain for this effect is 0 %</source>
        <translation>le gain du profil actif pour cet effet est de 0 %</translation>
    </message>
    <message>
        <source>the wheel did not turn</source>
        <translation>le volant n&apos;a pas tourné</translation>
    </message>
    <message>
        <source>busy: the base is rendering other forces (a game?)</source>
        <translation>occupée : la base rend d&apos;autres forces (un jeu ?)</translation>
    </message>
    <message>
        <source>the kernel refused it: %1</source>
        <translation>le noyau l&apos;a refusé : %1</translation>
    </message>
    <message>
        <source>stopped before it was judged</source>
        <translation>arrêté avant d&apos;être jugé</translation>
    </message>
</context>
<context>
    <name>karvo::EnvelopePlot</name>
    <message>
        <source>%1 off</source>
        <translation>%1 masqué</translation>
    </message>
    <message>
        <source>%1 over the last %2 s: %3</source>
        <translation>%1 sur les %2 dernières s : %3</translation>
    </message>
</context>
<context>
    <name>karvo::FfbPlot</name>
    <message>
        <source>Force plot</source>
        <translation>Courbe de force</translation>
    </message>
    <message>
        <source>The force the wheel base rendered beside the force sent</source>
        <translation>La force rendue par la base à côté de la force envoyée</translation>
    </message>
    <message>
        <source>play</source>
        <comment>the moment an effect starts, under the plot&apos;s time axis</comment>
        <translation>départ</translation>
    </message>
</context>
<context>
    <name>karvo::FfbReport</name>
    <message>
        <source>Nothing was checked.</source>
        <translation>Rien n&apos;a été vérifié.</translation>
    </message>
    <message>
        <source>The wheel base&apos;s joystick offers no force feedback: %1.</source>
        <translation>Le joystick de la base ne propose pas de retour de force : %1.</translation>
    </message>
    <message>
        <source>Every offered effect reached the base (%1 of %1).</source>
        <translation>Chaque effet proposé a atteint la base (%1 sur %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n offered effects reached the base; %2: %3.</source>
        <translation>
            <numerusform>%1 effet proposé sur %n a atteint la base ; %2 : %3.</numerusform>
            <numerusform>%1 des %n effets proposés ont atteint la base ; %2 : %3.</numerusform>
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
        <translation>Rampe</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Ressort</translation>
    </message>
    <message>
        <source>Damper</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inertie</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Friction</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Saw Up</source>
        <translation>Scie montante</translation>
    </message>
    <message>
        <source>Saw Down</source>
        <translation>Scie descendante</translation>
    </message>
    <message>
        <source>Test Force Feedback</source>
        <translation>Tester le retour de force</translation>
    </message>
    <message>
        <source>The wheel will move. Keep your hands clear of the wheel, or hold it firmly, before an effect plays. Stop or Escape ends every effect at once.</source>
        <translation>Le volant va bouger. Écartez les mains du volant ou tenez-le fermement avant qu&apos;un effet ne soit joué. Arrêter ou Échap met fin à tous les effets aussitôt.</translation>
    </message>
    <message>
        <source>My &amp;hands are clear of the wheel, or on it</source>
        <translation>Mes &amp;mains sont écartées du volant, ou dessus</translation>
    </message>
    <message>
        <source>Hands clear of the wheel or on it</source>
        <translation>Mains écartées du volant ou dessus</translation>
    </message>
    <message>
        <source>Strength cap</source>
        <translation>Limite de force</translation>
    </message>
    <message>
        <source>&amp;Strength cap:</source>
        <translation>&amp;Limite de force :</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Play %1</source>
        <translation>Jouer %1</translation>
    </message>
    <message>
        <source>%1 verdict</source>
        <translation>Résultat %1</translation>
    </message>
    <message>
        <source>Overall verdict</source>
        <translation>Résultat global</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Tout &amp;vérifier</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Stop every effect</source>
        <translation>Arrêter tous les effets</translation>
    </message>
    <message>
        <source>Save &amp;Report…</source>
        <translation>Enregistrer le &amp;rapport…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (%2), driver %3, kernel %4</source>
        <translation>%1 (%2), pilote %3, noyau %4</translation>
    </message>
    <message>
        <source>playing…</source>
        <translation>en cours…</translation>
    </message>
    <message>
        <source>Playing: %1 (blue: rendered, orange: sent)</source>
        <translation>En cours : %1 (bleu : rendu, orange : envoyé)</translation>
    </message>
    <message>
        <source>Blue: rendered, orange: sent</source>
        <translation>Bleu : rendu, orange : envoyé</translation>
    </message>
    <message>
        <source>Save Force Feedback Report</source>
        <translation>Enregistrer le rapport de retour de force</translation>
    </message>
    <message>
        <source>Reports (*.json);;All files (*)</source>
        <translation>Rapports (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>karvo::FieldRanges</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (%3)</source>
        <translation>%1 : %2 est hors plage (%3)</translation>
    </message>
</context>
<context>
    <name>karvo::FileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>karvo::GameRuleDialog</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Executable name</source>
        <translation>Nom de l&apos;exécutable</translation>
    </message>
    <message>
        <source>rally.exe</source>
        <translation>rally.exe</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID d&apos;application Steam</translation>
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
        <translation>L&apos;ID d&apos;application Steam doit être un nombre de 1 à 4294967295.</translation>
    </message>
    <message>
        <source>Give the game&apos;s executable name.</source>
        <translation>Indiquez le nom de l&apos;exécutable du jeu.</translation>
    </message>
    <message>
        <source>Another rule is named &quot;%1&quot;.</source>
        <translation>Une autre règle s&apos;appelle déjà « %1 ».</translation>
    </message>
</context>
<context>
    <name>karvo::GameRules</name>
    <message>
        <source>Steam app %1</source>
        <translation>application Steam %1</translation>
    </message>
    <message>
        <source>executable %1</source>
        <translation>exécutable %1</translation>
    </message>
    <message>
        <source>the rule &quot;%1&quot; already recognises %2</source>
        <translation>la règle « %1 » reconnaît déjà %2</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>the name starts or ends with a space</source>
        <translation>le nom commence ou se termine par une espace</translation>
    </message>
    <message>
        <source>the name contains a control character</source>
        <translation>le nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>give either an executable name or a Steam app ID</source>
        <translation>indiquez soit un nom d&apos;exécutable, soit un identifiant d&apos;application Steam</translation>
    </message>
    <message>
        <source>the executable must be a file name, not a path</source>
        <translation>l&apos;exécutable doit être un nom de fichier, pas un chemin</translation>
    </message>
    <message>
        <source>the executable name is empty</source>
        <translation>le nom de l&apos;exécutable est vide</translation>
    </message>
    <message>
        <source>the executable name contains a control character</source>
        <translation>le nom de l&apos;exécutable contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>the profile must be 1 to 5</source>
        <translation>le profil doit être compris entre 1 et 5</translation>
    </message>
    <message numerus="yes">
        <source>the name is longer than %n characters</source>
        <translation>
            <numerusform>le nom dépasse %n caractère</numerusform>
            <numerusform>le nom dépasse %n caractères</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>karvo::GamesController</name>
    <message>
        <source>The rule &quot;%1&quot; was not stored: %2.</source>
        <translation>La règle « %1 » n&apos;a pas été enregistrée : %2.</translation>
    </message>
    <message>
        <source>Add Game</source>
        <translation>Ajouter un jeu</translation>
    </message>
    <message>
        <source>Edit Game</source>
        <translation>Modifier le jeu</translation>
    </message>
</context>
<context>
    <name>karvo::GamesPage</name>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Changer de profil au début et à la fin d&apos;un jeu</translation>
    </message>
    <message>
        <source>&amp;Profile when no game runs</source>
        <translation>&amp;Profil hors jeu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Profil hors jeu</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>Game rules</source>
        <translation>Règles des jeux</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Recognised by</source>
        <translation>Reconnu par</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>No game has a profile yet. Start a game and press &quot;Add Running Game…&quot; to pick it from what runs, or press &quot;Add Game…&quot; to name it by its Steam app ID or its executable.</source>
        <translation>Aucun jeu n&apos;a encore de profil. Lancez un jeu et choisissez-le avec « Jeu en cours… », ou nommez-le avec « Ajouter un jeu… » par son identifiant d&apos;application Steam ou son exécutable.</translation>
    </message>
    <message>
        <source>Add Game…</source>
        <translation>Ajouter un jeu…</translation>
    </message>
    <message>
        <source>Add game rule</source>
        <translation>Ajouter une règle de jeu</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Edit game rule</source>
        <translation>Modifier la règle de jeu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove game rule</source>
        <translation>Supprimer la règle de jeu</translation>
    </message>
    <message>
        <source>Add Running Game…</source>
        <translation>Jeu en cours…</translation>
    </message>
    <message>
        <source>Add running game</source>
        <translation>Ajouter un jeu en cours</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Rules are kept in %1</source>
        <translation>Les règles sont dans %1</translation>
    </message>
    <message>
        <source>The rules file cannot be used, so the rules shown stay in effect and cannot be changed here until it is fixed or removed: %1</source>
        <translation>Le fichier des règles est inutilisable : les règles affichées restent en vigueur et ne peuvent pas être modifiées ici tant qu&apos;il n&apos;est pas corrigé ou supprimé : %1</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>karvo::GraphsPage</name>
    <message>
        <source>Effect Forces</source>
        <translation>Forces des effets</translation>
    </message>
    <message>
        <source>Effect forces plot</source>
        <translation>Courbe des forces des effets</translation>
    </message>
    <message>
        <source>Calculated Parameters</source>
        <translation>Valeurs calculées</translation>
    </message>
    <message>
        <source>Calculated parameters plot</source>
        <translation>Courbe des valeurs calculées</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Volant</translation>
    </message>
    <message>
        <source>Wheel position plot</source>
        <translation>Courbe de la position du volant</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Clipping</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Share of the last 10 s at or above the threshold</source>
        <translation>Part des 10 dernières s au seuil ou au-dessus</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Image enregistrée dans %1</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Graphs exported to %1</source>
        <translation>Graphiques exportés vers %1</translation>
    </message>
</context>
<context>
    <name>karvo::GuideController</name>
    <message>
        <source>This copy runs on the simulated wheel base; the check is about a real one on this computer.</source>
        <translation>Cette copie utilise la base simulée ; la vérification porte sur une vraie base branchée à cet ordinateur.</translation>
    </message>
    <message>
        <source>The simulated wheel base could not be started: %1</source>
        <translation>La base simulée n&apos;a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>Starting a copy with the simulated wheel base</source>
        <translation>Lancement d&apos;une copie avec la base simulée</translation>
    </message>
</context>
<context>
    <name>karvo::HardwarePage</name>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Appliquer les réglages matériels</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Enregistrer les réglages matériels</translation>
    </message>
    <message>
        <source>Stores the hardware settings on the wheel base</source>
        <translation>Enregistre les réglages matériels sur la base</translation>
    </message>
    <message>
        <source>Send the settings of this page to the wheel base</source>
        <translation>Envoyer les réglages de cette page à la base</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>PWM</translation>
    </message>
    <message>
        <source>PWM mode</source>
        <translation>Mode PWM</translation>
    </message>
    <message>
        <source>PWM frequency</source>
        <translation>Fréquence PWM</translation>
    </message>
    <message>
        <source>M&amp;ode</source>
        <translation>M&amp;ode</translation>
    </message>
    <message>
        <source>Fre&amp;quency</source>
        <translation>Fré&amp;quence</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Encoder pulses per revolution</source>
        <translation>Impulsions du codeur par tour</translation>
    </message>
    <message>
        <source>&amp;PPR</source>
        <translation>&amp;PPR</translation>
    </message>
    <message>
        <source>Absolute Encoder</source>
        <translation>Codeur absolu</translation>
    </message>
    <message>
        <source>Use Z Index</source>
        <translation>Utiliser l&apos;index Z</translation>
    </message>
    <message>
        <source>Reverse Encoder</source>
        <translation>Inverser le codeur</translation>
    </message>
    <message>
        <source>PID Controller</source>
        <translation>Régulateur PID</translation>
    </message>
    <message>
        <source>PID mode</source>
        <translation>Mode du PID</translation>
    </message>
    <message>
        <source>PID direction</source>
        <translation>Sens du PID</translation>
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
        <translation>Période d&apos;échantillonnage du PID en millisecondes</translation>
    </message>
    <message>
        <source>Mod&amp;e</source>
        <translation>Mod&amp;e</translation>
    </message>
    <message>
        <source>Di&amp;rection</source>
        <translation>Di&amp;rection</translation>
    </message>
    <message>
        <source>Sample &amp;Time (ms)</source>
        <translation>Période d&apos;éc&amp;hant. (ms)</translation>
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
        <translation>Axe x min.</translation>
    </message>
    <message>
        <source>X axis minimum</source>
        <translation>Axe X minimum</translation>
    </message>
    <message>
        <source>xAxis Max.</source>
        <translation>Axe x max.</translation>
    </message>
    <message>
        <source>X axis maximum</source>
        <translation>Axe X maximum</translation>
    </message>
    <message>
        <source>yAxis Min.</source>
        <translation>Axe y min.</translation>
    </message>
    <message>
        <source>Y axis minimum</source>
        <translation>Axe Y minimum</translation>
    </message>
    <message>
        <source>yAxis Max.</source>
        <translation>Axe y max.</translation>
    </message>
    <message>
        <source>Y axis maximum</source>
        <translation>Axe Y maximum</translation>
    </message>
    <message>
        <source>zAxis Min.</source>
        <translation>Axe z min.</translation>
    </message>
    <message>
        <source>Z axis minimum</source>
        <translation>Axe Z minimum</translation>
    </message>
    <message>
        <source>zAxis Max.</source>
        <translation>Axe z max.</translation>
    </message>
    <message>
        <source>Z axis maximum</source>
        <translation>Axe Z maximum</translation>
    </message>
    <message>
        <source>rxAxis Min.</source>
        <translation>Axe rx min.</translation>
    </message>
    <message>
        <source>X rotation axis minimum</source>
        <translation>Axe de rotation X minimum</translation>
    </message>
    <message>
        <source>rxAxis Max.</source>
        <translation>Axe rx max.</translation>
    </message>
    <message>
        <source>X rotation axis maximum</source>
        <translation>Axe de rotation X maximum</translation>
    </message>
    <message>
        <source>ryAxis Min.</source>
        <translation>Axe ry min.</translation>
    </message>
    <message>
        <source>Y rotation axis minimum</source>
        <translation>Axe de rotation Y minimum</translation>
    </message>
    <message>
        <source>ryAxis Max.</source>
        <translation>Axe ry max.</translation>
    </message>
    <message>
        <source>Y rotation axis maximum</source>
        <translation>Axe de rotation Y maximum</translation>
    </message>
    <message>
        <source>rzAxis Min.</source>
        <translation>Axe rz min.</translation>
    </message>
    <message>
        <source>Z rotation axis minimum</source>
        <translation>Axe de rotation Z minimum</translation>
    </message>
    <message>
        <source>rzAxis Max.</source>
        <translation>Axe rz max.</translation>
    </message>
    <message>
        <source>Z rotation axis maximum</source>
        <translation>Axe de rotation Z maximum</translation>
    </message>
    <message>
        <source>motor.%1: no entry is selected (%2)</source>
        <translation>motor.%1 : aucune entrée n&apos;est choisie (%2)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>PWM +/- (H-Bridge)</source>
        <translation>PWM +/- (pont en H)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverse</translation>
    </message>
</context>
<context>
    <name>karvo::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source># Help

The user guide is missing from this build.</source>
        <translation># Aide

Le guide de l&apos;utilisateur manque dans cette version.</translation>
    </message>
</context>
<context>
    <name>karvo::JsonReader</name>
    <message>
        <source>missing field</source>
        <translation>champ manquant</translation>
    </message>
    <message>
        <source>unknown field</source>
        <translation>champ inconnu</translation>
    </message>
    <message>
        <source>%1 is out of range (%2 to %3)</source>
        <translation>%1 est hors plage (%2 à %3)</translation>
    </message>
</context>
<context>
    <name>karvo::KarvoWheelCli</name>
    <message>
        <source>Usage: karvo-wheel [OPTIONS] %1</source>
        <translation>Utilisation : karvo-wheel [OPTIONS] %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace demande un nom de fichier</translation>
    </message>
    <message>
        <source>--timeout: &apos;%1&apos; is not a time-out in milliseconds (1 to %2)</source>
        <translation>--timeout : &apos;%1&apos; n&apos;est pas un délai en millisecondes (1 à %2)</translation>
    </message>
    <message>
        <source>--lang: unknown language &apos;%1&apos; (use %2)</source>
        <translation>--lang : langue inconnue &apos;%1&apos; (choix : %2)</translation>
    </message>
    <message>
        <source>--trace needs --simulate</source>
        <translation>--trace demande --simulate</translation>
    </message>
    <message>
        <source>Configures the Karvo wheel base from the command line.</source>
        <translation>Configure la base Karvo depuis la ligne de commande.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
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
        <translation>Options :
  --simulate          utiliser la base simulée (via une fenêtre lancée avec --simulate)
  --direct            envoyer directement à la base, jamais via la fenêtre
  --trace FILE        avec --simulate : ajouter chaque rapport du protocole à FILE (la
                      liaison propre au programme compagnon : implique --direct)
  --json              sortie lisible par machine sur stdout
  --timeout MS        l&apos;attente maximale d&apos;une réponse (2000 par défaut)
  --verbose           chaque ligne d&apos;état et de journal sur stderr
  --lang CODE         la langue des textes : %1
  -h, --help          ce texte ; avec une commande, l&apos;aide de la commande
  --version           la version du programme</translation>
    </message>
    <message>
        <source>Exit codes: 0 done; 1 the device did not answer in time, refused, a write failed,
or a confirmation was declined; 2 usage error or invalid input file;
3 no wheel base found; 4 found but not accessible; 5 another program holds the wheel base.
See karvo-wheel(1).</source>
        <translation>Codes de sortie : 0 terminé ; 1 l&apos;appareil n&apos;a pas répondu à temps, a refusé, une écriture a échoué,
ou une confirmation a été refusée ; 2 erreur d&apos;utilisation ou fichier d&apos;entrée invalide ;
3 aucune base trouvée ; 4 trouvée mais inaccessible ; 5 un autre programme tient la base.
Voir karvo-wheel(1).</translation>
    </message>
    <message>
        <source>no command given; see karvo-wheel --help</source>
        <translation>aucune commande donnée ; voir karvo-wheel --help</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;; see karvo-wheel --help</source>
        <translation>commande inconnue &apos;%1&apos; ; voir karvo-wheel --help</translation>
    </message>
</context>
<context>
    <name>karvo::LogText</name>
    <message>
        <source>play %1</source>
        <translation>lecture de %1</translation>
    </message>
    <message>
        <source>check of every effect type</source>
        <translation>vérification de tous les types d&apos;effet</translation>
    </message>
    <message>
        <source>Force feedback: %1 at %2 % asked over the bus by %3</source>
        <translation>Retour de force : %1 à %2 % demandé via le bus par %3</translation>
    </message>
    <message>
        <source>Force feedback (asked over the bus): %1</source>
        <translation>Retour de force (demandé via le bus) : %1</translation>
    </message>
    <message>
        <source>Not on the session bus (%1): the command line opens the wheel base itself.</source>
        <translation>Absent du bus de session (%1) : la ligne de commande ouvre la base elle-même.</translation>
    </message>
    <message>
        <source>Exported the Base page to %1</source>
        <translation>Page « Base » exportée vers %1</translation>
    </message>
    <message>
        <source>Imported profile &quot;%1&quot; into the Base page; Apply or Save sends it to the wheel base</source>
        <translation>Profil « %1 » importé dans la page « Base » ; « Appliquer » ou « Enregistrer » l&apos;envoie à la base</translation>
    </message>
    <message>
        <source>Device access rule installed.</source>
        <translation>Règle d&apos;accès à l&apos;appareil installée.</translation>
    </message>
    <message>
        <source>Profile %1 loaded; unapplied changes dropped: %2.</source>
        <translation>Profil %1 chargé ; modifications non appliquées abandonnées : %2.</translation>
    </message>
    <message>
        <source>The restored profile replaced unapplied changes: %1.</source>
        <translation>Le profil restauré a remplacé des modifications non appliquées : %1.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened for reading and writing. Install the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d (see the README), then plug the wheel base in again.</source>
        <translation>La base ne peut pas être ouverte en lecture et en écriture. Installez la règle udev 70-karvo-wheel.rules dans /etc/udev/rules.d (voir le README), puis rebranchez la base.</translation>
    </message>
    <message>
        <source>Device found and connected.</source>
        <translation>Appareil trouvé et connecté.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>the wheel base is in use by %1</source>
        <translation>la base est utilisée par %1</translation>
    </message>
    <message>
        <source>Power events are not followed: no system bus</source>
        <translation>Les événements d&apos;alimentation ne sont pas suivis : pas de bus système</translation>
    </message>
    <message>
        <source>Windows is asking for hibernate Mode</source>
        <translation>Windows demande la mise en veille prolongée</translation>
    </message>
    <message>
        <source>Windows is asking for standby Mode</source>
        <translation>Windows demande la mise en veille</translation>
    </message>
    <message>
        <source>Windows is denied to go to hibernate mode</source>
        <translation>La mise en veille prolongée est refusée à Windows</translation>
    </message>
    <message>
        <source> Windows is denied to go to standby mode</source>
        <translation> La mise en veille est refusée à Windows</translation>
    </message>
    <message>
        <source>Windows is going to hibernate</source>
        <translation>Windows passe en veille prolongée</translation>
    </message>
    <message>
        <source>Windows is going to standby</source>
        <translation>Windows passe en veille</translation>
    </message>
    <message>
        <source>Windows has resumed from critical hibernate mode</source>
        <translation>Windows a repris après une veille prolongée critique</translation>
    </message>
    <message>
        <source>Windows has resumed from hibernate mode</source>
        <translation>Windows a repris après une veille prolongée</translation>
    </message>
    <message>
        <source>Windows has resumed from standby mode</source>
        <translation>Windows a repris après une veille</translation>
    </message>
    <message>
        <source>Windows has resumed to handle an automatic event</source>
        <translation>Windows a repris pour traiter un événement automatique</translation>
    </message>
    <message>
        <source>### !!! This event is not handled! !!! ### ID: %1</source>
        <translation>### !!! Cet événement n&apos;est pas traité ! !!! ### ID : %1</translation>
    </message>
    <message>
        <source> Received WMPOWERBROADCAST Id: %1</source>
        <translation> WMPOWERBROADCAST reçu, ID : %1</translation>
    </message>
    <message>
        <source>Disconnecting from device.</source>
        <translation>Déconnexion de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Re-connecting with device.</source>
        <translation>Reconnexion à l&apos;appareil.</translation>
    </message>
    <message>
        <source> Windows is requesting shutdown mode</source>
        <translation> Windows demande l&apos;arrêt</translation>
    </message>
    <message>
        <source> Windows shutdown mode executed</source>
        <translation> Arrêt de Windows exécuté</translation>
    </message>
    <message>
        <source>%1 is not accessible</source>
        <translation>%1 n&apos;est pas accessible</translation>
    </message>
    <message>
        <source>Device not accessible</source>
        <translation>Appareil non accessible</translation>
    </message>
    <message>
        <source>[%1]Failed to send data to device</source>
        <translation>[%1]Échec de l&apos;envoi des données à l&apos;appareil</translation>
    </message>
    <message>
        <source>Failed to send data to device</source>
        <translation>Échec de l&apos;envoi des données à l&apos;appareil</translation>
    </message>
    <message>
        <source>Device not ready</source>
        <translation>Appareil non prêt</translation>
    </message>
    <message>
        <source>FW Version: %1</source>
        <translation>Version du FW : %1</translation>
    </message>
    <message>
        <source>Profile %1 loaded.</source>
        <translation>Profil %1 chargé.</translation>
    </message>
    <message>
        <source>Profile %1 saved on the wheel base.</source>
        <translation>Profil %1 enregistré sur la base.</translation>
    </message>
    <message>
        <source>Nothing loaded: %1.</source>
        <translation>Rien n&apos;a été chargé : %1.</translation>
    </message>
    <message>
        <source>Nothing saved: %1.</source>
        <translation>Rien n&apos;a été enregistré : %1.</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2</source>
        <translation>Le profil %1 n&apos;a pas été chargé : %2</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2</source>
        <translation>Le profil %1 n&apos;a pas été enregistré : %2</translation>
    </message>
    <message>
        <source>Profile %1 was not loaded: %2.</source>
        <translation>Le profil %1 n&apos;a pas été chargé : %2.</translation>
    </message>
    <message>
        <source>Profile %1 was not saved: %2.</source>
        <translation>Le profil %1 n&apos;a pas été enregistré : %2.</translation>
    </message>
    <message>
        <source>the wheel base refused it (status %1)</source>
        <translation>la base l&apos;a refusé (état %1)</translation>
    </message>
    <message>
        <source>no wheel base is connected</source>
        <translation>aucune base n&apos;est connectée</translation>
    </message>
    <message>
        <source>Applying profile configuration</source>
        <translation>Application de la configuration du profil</translation>
    </message>
    <message>
        <source>%1 was not carried out: %2</source>
        <translation>%1 n&apos;a pas été effectué : %2</translation>
    </message>
    <message>
        <source>the wheel base cannot be opened for reading and writing</source>
        <translation>la base ne peut pas être ouverte en lecture et en écriture</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Nothing saved</source>
        <translation>Rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>Nothing loaded</source>
        <translation>Rien n&apos;a été chargé</translation>
    </message>
    <message>
        <source>Profile %1 applied to the wheel base.</source>
        <translation>Profil %1 appliqué à la base.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Nothing applied</source>
        <translation>Rien n&apos;a été appliqué</translation>
    </message>
    <message>
        <source>Hardware settings read from the wheel base.</source>
        <translation>Réglages matériels lus depuis la base.</translation>
    </message>
    <message>
        <source>Read hardware settings</source>
        <translation>Lire les réglages matériels</translation>
    </message>
    <message>
        <source>Nothing read</source>
        <translation>Rien n&apos;a été lu</translation>
    </message>
    <message>
        <source>Apply hardware settings</source>
        <translation>Appliquer les réglages matériels</translation>
    </message>
    <message>
        <source>Hardware settings applied to the wheel base.</source>
        <translation>Réglages matériels appliqués à la base.</translation>
    </message>
    <message>
        <source>Save hardware settings</source>
        <translation>Enregistrer les réglages matériels</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Nothing calibrated</source>
        <translation>Rien n&apos;a été calibré</translation>
    </message>
    <message>
        <source>Calibration started on the wheel base.</source>
        <translation>Calibrage lancé sur la base.</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Nothing centred</source>
        <translation>Rien n&apos;a été centré</translation>
    </message>
    <message>
        <source>Centring started on the wheel base.</source>
        <translation>Centrage lancé sur la base.</translation>
    </message>
    <message>
        <source>Read firmware version</source>
        <translation>Lire la version du firmware</translation>
    </message>
    <message>
        <source>Restore Device</source>
        <translation>Restaurer l&apos;appareil</translation>
    </message>
    <message>
        <source>Back Up Device</source>
        <translation>Sauvegarder l&apos;appareil</translation>
    </message>
    <message>
        <source>Nothing restored</source>
        <translation>Rien n&apos;a été restauré</translation>
    </message>
    <message>
        <source>Nothing backed up</source>
        <translation>Rien n&apos;a été sauvegardé</translation>
    </message>
    <message>
        <source>%1 stopped: %2; %3.</source>
        <translation>%1 interrompu : %2 ; %3.</translation>
    </message>
    <message>
        <source>Bus request: %1 from %2</source>
        <translation>Requête sur le bus : %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>Bus caller %1 has left: %n waiting requests dropped</source>
        <translation>
            <numerusform>L&apos;appelant du bus %1 est parti : %n requête en attente abandonnée</numerusform>
            <numerusform>L&apos;appelant du bus %1 est parti : %n requêtes en attente abandonnées</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing was written to the wheel base</source>
        <translation>rien n&apos;a été écrit sur la base</translation>
    </message>
    <message>
        <source>no profile slot was written</source>
        <translation>aucun emplacement de profil n&apos;a été écrit</translation>
    </message>
    <message>
        <source>slot %1 written and saved, and the hardware settings</source>
        <translation>emplacement %1 écrit et enregistré, ainsi que les réglages matériels</translation>
    </message>
    <message>
        <source>slot %1 written and saved</source>
        <translation>emplacement %1 écrit et enregistré</translation>
    </message>
    <message>
        <source>the wheel base answered the save of slot %1 with status %2</source>
        <translation>la base a répondu à l&apos;enregistrement de l&apos;emplacement %1 avec l&apos;état %2</translation>
    </message>
    <message>
        <source>the wheel base answered the load of slot %1 with status %2</source>
        <translation>la base a répondu au chargement de l&apos;emplacement %1 avec l&apos;état %2</translation>
    </message>
    <message>
        <source>Reading the firmware version</source>
        <translation>Lecture de la version du firmware</translation>
    </message>
    <message>
        <source>Reading profile %1 (slot %2)</source>
        <translation>Lecture du profil %1 (emplacement %2)</translation>
    </message>
    <message>
        <source>Reading the hardware settings (slot 11)</source>
        <translation>Lecture des réglages matériels (emplacement 11)</translation>
    </message>
    <message>
        <source>Loading the selected profile again</source>
        <translation>Rechargement du profil sélectionné</translation>
    </message>
    <message>
        <source>The backup holds a value the wheel base may not take: %1; nothing was sent.</source>
        <translation>La sauvegarde contient une valeur que la base ne peut pas accepter : %1 ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>Writing profile %1 (slot %2)</source>
        <translation>Écriture du profil %1 (emplacement %2)</translation>
    </message>
    <message>
        <source>Writing the hardware settings (slot 11)</source>
        <translation>Écriture des réglages matériels (emplacement 11)</translation>
    </message>
    <message>
        <source>Reading back profile %1 (slot %2)</source>
        <translation>Relecture du profil %1 (emplacement %2)</translation>
    </message>
    <message>
        <source>Reading back the hardware settings (slot 11)</source>
        <translation>Relecture des réglages matériels (emplacement 11)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Backup cancelled</source>
        <translation>Sauvegarde annulée</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Restauration annulée</translation>
    </message>
    <message>
        <source>the wheel base did not answer within %1 ms</source>
        <translation>la base n&apos;a pas répondu dans les %1 ms</translation>
    </message>
    <message>
        <source>the wheel base is not connected</source>
        <translation>la base n&apos;est pas connectée</translation>
    </message>
    <message>
        <source>%1; no backup file was written.</source>
        <translation>%1 ; aucun fichier de sauvegarde n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>no profile slot was restored</source>
        <translation>aucun emplacement de profil n&apos;a été restauré</translation>
    </message>
    <message>
        <source>saved, not read back: slot %1</source>
        <translation>enregistré, non relu : emplacement %1</translation>
    </message>
    <message>
        <source>all profiles and the hardware settings were saved, not read back</source>
        <translation>tous les profils et les réglages matériels ont été enregistrés, non relus</translation>
    </message>
    <message>
        <source>all five profiles were saved, the hardware settings were not</source>
        <translation>les cinq profils ont été enregistrés, les réglages matériels non</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1 ; %2.</translation>
    </message>
    <message>
        <source>Restored the five profiles and the hardware settings.</source>
        <translation>Les cinq profils et les réglages matériels ont été restaurés.</translation>
    </message>
    <message>
        <source>The wheel base kept other values than the backup holds: %1.</source>
        <translation>La base a conservé d&apos;autres valeurs que celles de la sauvegarde : %1.</translation>
    </message>
    <message>
        <source>The wheel base holds a value a backup cannot keep: %1; no backup file was written.</source>
        <translation>La base contient une valeur qu&apos;une sauvegarde ne peut pas conserver : %1 ; aucun fichier de sauvegarde n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings.</source>
        <translation>Les cinq profils et les réglages matériels ont été sauvegardés.</translation>
    </message>
    <message>
        <source>Backed up the five profiles and the hardware settings to %1.</source>
        <translation>Les cinq profils et les réglages matériels ont été sauvegardés dans %1.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>busy</source>
        <translation>occupé</translation>
    </message>
    <message>
        <source>the wheel base went away</source>
        <translation>la base a disparu</translation>
    </message>
    <message>
        <source>the program is closing</source>
        <translation>le programme se ferme</translation>
    </message>
    <message>
        <source>Game started: %1, loading Profile %2</source>
        <translation>Jeu lancé : %1, chargement du profil %2</translation>
    </message>
    <message>
        <source>Game ended: %1</source>
        <translation>Jeu terminé : %1</translation>
    </message>
    <message>
        <source>Game ended: %1, loading Profile %2</source>
        <translation>Jeu terminé : %1, chargement du profil %2</translation>
    </message>
    <message>
        <source>the hardware settings (slot 11)</source>
        <translation>les réglages matériels (emplacement 11)</translation>
    </message>
    <message>
        <source>profile %1 (slot %2)</source>
        <translation>profil %1 (emplacement %2)</translation>
    </message>
    <message>
        <source>%1 written and saved</source>
        <translation>%1 écrit et enregistré</translation>
    </message>
    <message>
        <source>%1 written</source>
        <translation>%1 écrit</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Écriture de %1</translation>
    </message>
    <message>
        <source>Saving %1</source>
        <translation>Enregistrement de %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Read cancelled</source>
        <translation>Lecture annulée</translation>
    </message>
    <message>
        <source>Write cancelled</source>
        <translation>Écriture annulée</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1; nothing was written.</source>
        <translation>%1 ; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1; the records were written, not saved.</source>
        <translation>%1 ; les enregistrements ont été écrits, pas enregistrés.</translation>
    </message>
    <message>
        <source>Read %1.</source>
        <translation>%1 lu.</translation>
    </message>
    <message>
        <source>Wrote %1 and saved it.</source>
        <translation>%1 écrit et enregistré.</translation>
    </message>
    <message>
        <source>Wrote %1.</source>
        <translation>%1 écrit.</translation>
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
        <translation>Ma&amp;tériel</translation>
    </message>
    <message>
        <source>&amp;Debug</source>
        <translation>&amp;Débogage</translation>
    </message>
    <message>
        <source>&amp;Graphs</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>Ga&amp;mes</source>
        <translation>&amp;Jeux</translation>
    </message>
    <message>
        <source>The steering angle selected with &quot;+&quot; and &quot;-&quot; on the Base page; it reaches the wheel base with the next &quot;Apply&quot;</source>
        <translation>L&apos;angle de rotation choisi avec « + » et « - » sur la page Base ; il parvient à la base au prochain « Appliquer »</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Export Profile…</source>
        <translation>Exporter le profil…</translation>
    </message>
    <message>
        <source>Import Profile…</source>
        <translation>Importer un profil…</translation>
    </message>
    <message>
        <source>Back Up Device…</source>
        <translation>Sauvegarder l&apos;appareil…</translation>
    </message>
    <message>
        <source>Restore Device…</source>
        <translation>Restaurer l&apos;appareil…</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Démarrer avec le bureau</translation>
    </message>
    <message>
        <source>Install Device Access Rule…</source>
        <translation>Installer la règle d&apos;accès à l&apos;appareil…</translation>
    </message>
    <message>
        <source>Test &amp;Force Feedback…</source>
        <translation>Tester le retour de &amp;force…</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Check &amp;Setup…</source>
        <translation>&amp;Vérifier la configuration…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Device Access Rule Installed…</source>
        <translation>Règle d&apos;accès à l&apos;appareil installée…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnectée</translation>
    </message>
    <message>
        <source>Sel</source>
        <translation>Sél.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>karvo::NoBasePanel</name>
    <message>
        <source>No wheel base</source>
        <translation>Aucune base</translation>
    </message>
    <message>
        <source>Check Setup…</source>
        <translation>Vérifier la configuration…</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Vérifier la configuration</translation>
    </message>
    <message>
        <source>Checks the setup in order and names the first problem with what to do</source>
        <translation>Vérifie la configuration dans l&apos;ordre et nomme le premier problème avec la marche à suivre</translation>
    </message>
    <message>
        <source>Try the Simulated Wheel Base</source>
        <translation>Essayer la base simulée</translation>
    </message>
    <message>
        <source>Starts a second copy of the program with a simulated wheel base</source>
        <translation>Lance une deuxième copie du programme avec une base simulée</translation>
    </message>
    <message>
        <source>No wheel base found</source>
        <translation>Aucune base trouvée</translation>
    </message>
    <message>
        <source>Check that it is plugged in by USB and switched on: the program finds it by itself.</source>
        <translation>Branchée en USB et allumée ? Le programme la trouve tout seul.</translation>
    </message>
    <message>
        <source>The wheel base cannot be opened</source>
        <translation>La base ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>This user may not read and write it: &quot;Check Setup…&quot; says why and what to do.</source>
        <translation>Pas d&apos;accès en lecture et écriture : « Vérifier la configuration… » dit pourquoi et que faire.</translation>
    </message>
</context>
<context>
    <name>karvo::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Start with the Desktop</source>
        <translation>Démarrer avec le bureau</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Numbers and times follow the system&apos;s regional settings</source>
        <translation>Les nombres et les heures suivent les paramètres régionaux du système</translation>
    </message>
    <message>
        <source>Also Setup → Themes</source>
        <translation>Aussi Configuration → Thèmes</translation>
    </message>
    <message>
        <source>Also Setup → Start with the Desktop; starts hidden in the tray</source>
        <translation>Aussi Configuration → Démarrer avec le bureau ; démarre caché dans la zone de notification</translation>
    </message>
    <message>
        <source>Debug log</source>
        <translation>Journal de débogage</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Journal dans un fichier</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Fichier du journal de débogage</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Also on the Debug page; a relative name is in the working folder</source>
        <translation>Aussi sur la page « Débogage » ; un nom relatif est dans le dossier de travail</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Switch profiles per game</source>
        <translation>Changer de profil selon le jeu</translation>
    </message>
    <message>
        <source>Switch profiles when a game starts and ends</source>
        <translation>Changer de profil au début et à la fin d&apos;un jeu</translation>
    </message>
    <message>
        <source>Profile when no game runs</source>
        <translation>Profil hors jeu</translation>
    </message>
    <message>
        <source>Also on the Games page, with the rules for each game</source>
        <translation>Aussi sur la page « Jeux », avec les règles de chaque jeu</translation>
    </message>
</context>
<context>
    <name>karvo::RecordJson</name>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 est hors plage (%2)</translation>
    </message>
    <message>
        <source>%1 is beyond the range of a 32-bit float</source>
        <translation>%1 dépasse la plage d&apos;un flottant 32 bits</translation>
    </message>
</context>
<context>
    <name>karvo::RunningGamesDialog</name>
    <message>
        <source>Add Running Game</source>
        <translation>Ajouter un jeu en cours</translation>
    </message>
    <message>
        <source>Start the game, then pick it here.</source>
        <translation>Lancez le jeu, puis choisissez-le ici.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Also list the desktop&apos;s helpers, the Windows compatibility layer&apos;s services and the Steam client&apos;s helpers.</source>
        <translation>Lister aussi les assistants du bureau, les services de la couche de compatibilité Windows et les assistants du client Steam.</translation>
    </message>
    <message>
        <source>Executable</source>
        <translation>Exécutable</translation>
    </message>
    <message>
        <source>Steam app ID</source>
        <translation>ID d&apos;application Steam</translation>
    </message>
    <message>
        <source>Process name</source>
        <translation>Nom du processus</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
</context>
<context>
    <name>karvo::SetupCheck</name>
    <message>
        <source>Wheel base on USB</source>
        <translation>Base sur USB</translation>
    </message>
    <message>
        <source>HID interface and device node</source>
        <translation>Interface HID et nœud de périphérique</translation>
    </message>
    <message>
        <source>Access to the device node</source>
        <translation>Accès au nœud de périphérique</translation>
    </message>
    <message>
        <source>Free for this program</source>
        <translation>Libre pour ce programme</translation>
    </message>
    <message>
        <source>Force feedback for games (event node)</source>
        <translation>Retour de force pour les jeux (nœud event)</translation>
    </message>
    <message>
        <source>Power events (logind)</source>
        <translation>Événements d&apos;alimentation (logind)</translation>
    </message>
    <message>
        <source>Session bus</source>
        <translation>Bus de session</translation>
    </message>
    <message>
        <source>System tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Unplug the wheel base and plug it in again.</source>
        <translation>Débranchez la base et rebranchez-la.</translation>
    </message>
    <message>
        <source>The problem above comes first.</source>
        <translation>Le problème ci-dessus passe d&apos;abord.</translation>
    </message>
    <message>
        <source>Not checked on this system.</source>
        <translation>Non vérifié sur ce système.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>No event node of the wheel base was found (kernel %1).</source>
        <translation>Aucun nœud event de la base trouvé (noyau %1).</translation>
    </message>
    <message>
        <source>Load the kernel&apos;s evdev driver and plug the wheel base in again; games need its joystick.</source>
        <translation>Chargez le pilote evdev du noyau et rebranchez la base ; les jeux ont besoin de son joystick.</translation>
    </message>
    <message>
        <source>none read</source>
        <translation>aucun lu</translation>
    </message>
    <message>
        <source>driver %1, kernel %2, EV_FF bits %3</source>
        <translation>pilote %1, noyau %2, bits EV_FF %3</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lus</translation>
    </message>
    <message>
        <source>%1 offers no force feedback (%2).</source>
        <translation>%1 n&apos;offre aucun retour de force (%2).</translation>
    </message>
    <message>
        <source>The driver bound to the wheel base does not pass force feedback on; games cannot move the wheel.</source>
        <translation>Le pilote lié à la base ne transmet pas le retour de force ; les jeux ne peuvent pas faire bouger le volant.</translation>
    </message>
    <message>
        <source>Games need the joystick&apos;s access for the user at the seat (udev&apos;s uaccess): log in at the seat, or plug the wheel base in again.</source>
        <translation>Les jeux ont besoin de l&apos;accès au joystick pour l&apos;utilisateur au poste (uaccess d&apos;udev) : connectez-vous au poste ou rebranchez la base.</translation>
    </message>
    <message>
        <source>%1 offers %2 of 11 effect types; missing: %3 (%4).</source>
        <translation>%1 offre %2 des 11 types d&apos;effets ; manquent : %3 (%4).</translation>
    </message>
    <message>
        <source>Games that use the missing effects feel nothing of them.</source>
        <translation>Les jeux qui utilisent les effets manquants n&apos;en font rien sentir.</translation>
    </message>
    <message>
        <source>%1 offers all 11 effect types (%2).</source>
        <translation>%1 offre les 11 types d&apos;effets (%2).</translation>
    </message>
    <message>
        <source> (and %1 more)</source>
        <translation> (et %1 de plus)</translation>
    </message>
    <message>
        <source>Not on USB, but a HID device with vendor ID 9999 has the node %1.</source>
        <translation>Pas sur USB, mais un périphérique HID d&apos;identifiant fabricant 9999 a le nœud %1.</translation>
    </message>
    <message>
        <source>To try the program without one, press &quot;Try the Simulated Wheel Base&quot;.</source>
        <translation>Pour essayer le programme sans base, appuyez sur « Essayer la base simulée ».</translation>
    </message>
    <message>
        <source>To try the program without one, give it --simulate.</source>
        <translation>Pour essayer le programme sans base, donnez-lui --simulate.</translation>
    </message>
    <message>
        <source>No USB device with vendor ID 9999 is present.</source>
        <translation>Aucun périphérique USB d&apos;identifiant fabricant 9999 n&apos;est présent.</translation>
    </message>
    <message>
        <source>Plug the wheel base into the computer (not through an unpowered hub) and switch it on; this check then lists it here as &quot;ID 9999:&quot; and four more digits. </source>
        <translation>Branchez la base à l&apos;ordinateur (pas via un concentrateur non alimenté) et allumez-la ; cette vérification l&apos;affiche alors ici comme « ID 9999: » suivi de quatre chiffres. </translation>
    </message>
    <message>
        <source>The kernel&apos;s USB HID driver is not loaded (missing: %1).</source>
        <translation>Le pilote USB HID du noyau n&apos;est pas chargé (manque : %1).</translation>
    </message>
    <message>
        <source>Load the kernel modules, then plug the wheel base in again.</source>
        <translation>Chargez les modules du noyau, puis rebranchez la base.</translation>
    </message>
    <message>
        <source>The USB device has no HID interface.</source>
        <translation>Le périphérique USB n&apos;a pas d&apos;interface HID.</translation>
    </message>
    <message>
        <source>The wheel base did not start as a HID device: unplug it, plug it in again and switch it on; try another cable or port. If it stays so, its firmware needs a look.</source>
        <translation>La base n&apos;a pas démarré comme périphérique HID : débranchez-la, rebranchez-la et allumez-la ; essayez un autre câble ou port. Si cela persiste, son micrologiciel doit être examiné.</translation>
    </message>
    <message>
        <source>Its HID interface is held by the driver &quot;%1&quot;, not by usbhid.</source>
        <translation>Son interface HID est tenue par le pilote « %1 », pas par usbhid.</translation>
    </message>
    <message>
        <source>Another program uses the wheel base through that driver (usbfs is a program using libusb): close it, then plug the wheel base in again.</source>
        <translation>Un autre programme utilise la base par ce pilote (usbfs est un programme utilisant libusb) : fermez-le, puis rebranchez la base.</translation>
    </message>
    <message>
        <source>The kernel&apos;s hidraw driver is not loaded, so the wheel base has no /dev/hidraw node.</source>
        <translation>Le pilote hidraw du noyau n&apos;est pas chargé : la base n&apos;a donc pas de nœud /dev/hidraw.</translation>
    </message>
    <message>
        <source>Load the module, then plug the wheel base in again.</source>
        <translation>Chargez le module, puis rebranchez la base.</translation>
    </message>
    <message>
        <source>No driver has taken its HID interface.</source>
        <translation>Aucun pilote n&apos;a pris son interface HID.</translation>
    </message>
    <message>
        <source>Load the USB HID driver, then plug the wheel base in again.</source>
        <translation>Chargez le pilote USB HID, puis rebranchez la base.</translation>
    </message>
    <message>
        <source>Its HID interface has no /dev/hidraw node.</source>
        <translation>Son interface HID n&apos;a pas de nœud /dev/hidraw.</translation>
    </message>
    <message>
        <source> If the node still does not appear, the kernel log (sudo dmesg) says why.</source>
        <translation> Si le nœud n&apos;apparaît toujours pas, le journal du noyau (sudo dmesg) dit pourquoi.</translation>
    </message>
    <message>
        <source>%1 can be read and written.</source>
        <translation>%1 peut être lu et écrit.</translation>
    </message>
    <message>
        <source>Its nodes can be read and written.</source>
        <translation>Ses nœuds peuvent être lus et écrits.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be opened for reading and writing: </source>
        <translation>%1 (%2) ne peut pas être ouvert en lecture et écriture : </translation>
    </message>
    <message>
        <source>Install the device access rule: it gives the user at the seat access to the wheel base. You are asked for an administrator&apos;s password.</source>
        <translation>Installez la règle d&apos;accès à l&apos;appareil : elle donne à l&apos;utilisateur au poste l&apos;accès à la base. Le mot de passe administrateur vous est demandé.</translation>
    </message>
    <message>
        <source>the device access rule is not installed.</source>
        <translation>la règle d&apos;accès à l&apos;appareil n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>%1 is not the rule of this version.</source>
        <translation>%1 n&apos;est pas la règle de cette version.</translation>
    </message>
    <message>
        <source>the rule was installed after the wheel base was plugged in.</source>
        <translation>la règle a été installée après le branchement de la base.</translation>
    </message>
    <message>
        <source> Or apply the rules to the plugged-in device:</source>
        <translation> Ou appliquez les règles à l&apos;appareil branché :</translation>
    </message>
    <message>
        <source>udev has not applied the rule %1 to it.</source>
        <translation>udev ne lui a pas appliqué la règle %1.</translation>
    </message>
    <message>
        <source>Reload udev&apos;s rules and apply them to the device, or restart the computer.</source>
        <translation>Rechargez les règles d&apos;udev et appliquez-les à l&apos;appareil, ou redémarrez l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>logind cannot be asked who is at the seat (%1).</source>
        <translation>impossible de demander à logind qui est au poste (%1).</translation>
    </message>
    <message>
        <source>you are not in a login session at the seat.</source>
        <translation>vous n&apos;êtes pas dans une session ouverte au poste.</translation>
    </message>
    <message>
        <source>you are logged in remotely, not at the seat.</source>
        <translation>vous êtes connecté à distance, pas au poste.</translation>
    </message>
    <message>
        <source>your session has no seat.</source>
        <translation>votre session n&apos;a pas de poste.</translation>
    </message>
    <message>
        <source>your session is not the active one at %1.</source>
        <translation>votre session n&apos;est pas la session active sur %1.</translation>
    </message>
    <message>
        <source>The rule gives access to the user of the active session at the computer&apos;s seat: use the program from the desktop there, or switch to that session.</source>
        <translation>La règle donne l&apos;accès à l&apos;utilisateur de la session active au poste de l&apos;ordinateur : utilisez le programme depuis ce bureau, ou passez à cette session.</translation>
    </message>
    <message>
        <source>it has not been set up again since the rule was installed.</source>
        <translation>il n&apos;a pas été reconfiguré depuis l&apos;installation de la règle.</translation>
    </message>
    <message>
        <source>the user at the seat has not been given access.</source>
        <translation>l&apos;utilisateur au poste n&apos;a pas reçu l&apos;accès.</translation>
    </message>
    <message>
        <source> If that does not help, log out and in again.</source>
        <translation> Si cela ne suffit pas, déconnectez-vous puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>another program (pid %1)</source>
        <translation>un autre programme (pid %1)</translation>
    </message>
    <message>
        <source>This program holds the wheel base.</source>
        <translation>Ce programme tient la base.</translation>
    </message>
    <message>
        <source>The window holds the wheel base (%1); the companion&apos;s commands go through it.</source>
        <translation>La fenêtre tient la base (%1) ; les commandes du programme compagnon passent par elle.</translation>
    </message>
    <message>
        <source>The wheel base is in use by %1.</source>
        <translation>La base est utilisée par %1.</translation>
    </message>
    <message>
        <source>Close that program; the wheel base is free as soon as it ends.</source>
        <translation>Fermez ce programme ; la base est libre dès qu&apos;il se termine.</translation>
    </message>
    <message>
        <source>No other program holds the wheel base.</source>
        <translation>Aucun autre programme ne tient la base.</translation>
    </message>
    <message>
        <source>logind answers: suspend, resume and the end of the session are followed.</source>
        <translation>logind répond : la mise en veille, la reprise et la fin de session sont suivies.</translation>
    </message>
    <message>
        <source>logind cannot be reached (%1): the wheel base is not let go before the computer sleeps.</source>
        <translation>logind est injoignable (%1) : la base n&apos;est pas relâchée avant la mise en veille.</translation>
    </message>
    <message>
        <source>The program finds the wheel base again after a resume by itself. Power events need systemd-logind (or elogind) on the system bus.</source>
        <translation>Le programme retrouve la base tout seul après une reprise. Les événements d&apos;alimentation demandent systemd-logind (ou elogind) sur le bus système.</translation>
    </message>
    <message>
        <source>The session bus answers.</source>
        <translation>Le bus de session répond.</translation>
    </message>
    <message>
        <source>There is no session bus: one window per session, the tray and the companion through the window need it; the companion then uses the wheel base directly.</source>
        <translation>Il n&apos;y a pas de bus de session : une fenêtre par session, la zone de notification et le programme compagnon via la fenêtre en ont besoin ; le programme compagnon utilise alors la base directement.</translation>
    </message>
    <message>
        <source>Start the programs in the desktop session, or give them a bus of their own:</source>
        <translation>Lancez les programmes dans la session de bureau, ou donnez-leur un bus à eux :</translation>
    </message>
    <message>
        <source>There is no session bus.</source>
        <translation>Il n&apos;y a pas de bus de session.</translation>
    </message>
    <message>
        <source>The panel has a tray: minimizing hides the window there.</source>
        <translation>Le tableau de bord a une zone de notification : réduire y cache la fenêtre.</translation>
    </message>
    <message>
        <source>No tray host (StatusNotifierWatcher) runs: minimizing leaves the window in the task bar.</source>
        <translation>Aucun hôte de zone de notification (StatusNotifierWatcher) ne tourne : réduire laisse la fenêtre dans la barre des tâches.</translation>
    </message>
    <message>
        <source>Turn on the panel&apos;s tray (status notifier or app indicator support) to hide the window there.</source>
        <translation>Activez la zone de notification du tableau de bord (prise en charge de status notifier ou app indicator) pour y cacher la fenêtre.</translation>
    </message>
    <message>
        <source>A notification service answers.</source>
        <translation>Un service de notifications répond.</translation>
    </message>
    <message>
        <source>No notification service (org.freedesktop.Notifications): messages of the window hidden in the tray are not shown.</source>
        <translation>Aucun service de notifications (org.freedesktop.Notifications) : les messages de la fenêtre cachée dans la zone de notification ne s&apos;affichent pas.</translation>
    </message>
    <message>
        <source>Start the desktop&apos;s notification service.</source>
        <translation>Lancez le service de notifications du bureau.</translation>
    </message>
    <message>
        <source>%1 is named in sysfs but missing under /dev/input (%2).</source>
        <translation>%1 est nommé dans sysfs mais absent de /dev/input (%2).</translation>
    </message>
    <message>
        <source>udev has not made the node yet, or has removed it: plug the wheel base in again.</source>
        <translation>udev n&apos;a pas encore créé le nœud, ou l&apos;a supprimé : rebranchez la base.</translation>
    </message>
    <message>
        <source>udev&apos;s tags could not be read</source>
        <translation>les étiquettes d&apos;udev n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <source>udev tags it uaccess for the user at the seat</source>
        <translation>udev l&apos;étiquette uaccess pour l&apos;utilisateur au poste</translation>
    </message>
    <message>
        <source>udev has not tagged it uaccess</source>
        <translation>udev ne l&apos;a pas étiqueté uaccess</translation>
    </message>
    <message>
        <source>%1 cannot be opened for reading and writing by you (%2; %3; %4). </source>
        <translation>%1 ne peut pas être ouvert en lecture et écriture par vous (%2 ; %3 ; %4). </translation>
    </message>
    <message>
        <source>udev takes it for a joystick but gave it no uaccess tag.</source>
        <translation>udev le considère comme un joystick mais ne lui a pas donné l&apos;étiquette uaccess.</translation>
    </message>
    <message>
        <source>udev does not take it for a joystick, so it gives the user at the seat no access to it.</source>
        <translation>udev ne le considère pas comme un joystick et ne donne donc aucun accès à l&apos;utilisateur au poste.</translation>
    </message>
    <message>
        <source>Plug the wheel base in again; if the node stays untagged, udev&apos;s rules for joysticks do not apply to it (see what udev knows of it):</source>
        <translation>Rebranchez la base ; si le nœud reste sans étiquette, les règles d&apos;udev pour les joysticks ne s&apos;y appliquent pas (voyez ce qu&apos;udev en sait) :</translation>
    </message>
    <message>
        <source>Games started in the active session at the seat get access; ones started from here do not.</source>
        <translation>Les jeux lancés dans la session active au poste y ont accès ; ceux lancés d&apos;ici non.</translation>
    </message>
    <message>
        <source> You can read and write it (%1; %2).</source>
        <translation> Vous pouvez le lire et l&apos;écrire (%1 ; %2).</translation>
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
        <translation>Problème</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
    <message>
        <source>Check Setup</source>
        <translation>Vérifier la configuration</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Installs the device access rule, asking for an administrator&apos;s password, then checks again</source>
        <translation>Installe la règle d&apos;accès à l&apos;appareil en demandant le mot de passe administrateur, puis vérifie à nouveau</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>First problem: %1</source>
        <translation>Premier problème : %1</translation>
    </message>
    <message>
        <source>Nothing keeps the wheel base from being used.</source>
        <translation>Rien n&apos;empêche d&apos;utiliser la base.</translation>
    </message>
    <message>
        <source>No problem found</source>
        <translation>Aucun problème trouvé</translation>
    </message>
    <message>
        <source>“Fix” does this for you.</source>
        <translation>« Corriger » le fait pour vous.</translation>
    </message>
</context>
<context>
    <name>karvo::TMainForm</name>
    <message>
        <source>&amp;Unplug the Wheel Base</source>
        <translation>&amp;Débrancher la base</translation>
    </message>
    <message>
        <source>&amp;Plug In the Wheel Base</source>
        <translation>&amp;Brancher la base</translation>
    </message>
    <message>
        <source>Answer &amp;Slowly (%1 s an Answer)</source>
        <translation>Répondre &amp;lentement (%1 s par réponse)</translation>
    </message>
    <message>
        <source>Stop &amp;Answering</source>
        <translation>&amp;Ne plus répondre</translation>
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
        <translation>Force totale</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Force constante</translation>
    </message>
    <message>
        <source>Ramp Force</source>
        <translation>Force de rampe</translation>
    </message>
    <message>
        <source>Spring Force</source>
        <translation>Force du ressort</translation>
    </message>
    <message>
        <source>Damper Force</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Inertia Force</source>
        <translation>Force d&apos;inertie</translation>
    </message>
    <message>
        <source>Friction Force</source>
        <translation>Force de friction</translation>
    </message>
    <message>
        <source>Square Force</source>
        <translation>Force carrée</translation>
    </message>
    <message>
        <source>Triangle Force</source>
        <translation>Force triangle</translation>
    </message>
    <message>
        <source>Sine Force</source>
        <translation>Force sinus</translation>
    </message>
    <message>
        <source>Saw Up Force</source>
        <translation>Scie montante</translation>
    </message>
    <message>
        <source>Saw Down Force</source>
        <translation>Scie descendante</translation>
    </message>
    <message>
        <source>Stop Force</source>
        <translation>Force de butée</translation>
    </message>
    <message>
        <source>User Force</source>
        <translation>Force utilisateur</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>Axe X</translation>
    </message>
</context>
<context>
    <name>karvo::TrayIcon</name>
    <message>
        <source>%1 (Simulated)</source>
        <translation>%1 (simulée)</translation>
    </message>
    <message>
        <source>Simulated</source>
        <translation>Simulée</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>karvo::WindowFieldText</name>
    <message>
        <source>%1% is out of range (0% to %2%)</source>
        <translation>%1 % est hors plage (0 % à %2 %)</translation>
    </message>
</context>
</TS>
