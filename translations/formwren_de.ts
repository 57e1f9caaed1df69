<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Datei %1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>Datei %1 kann nicht erstellt werden (der Text enthält Zeichen, die %2 nicht darstellen kann)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Datei %1 kann nicht erstellt werden (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>Die Option --table braucht mindestens ein Postfach, Maildir, einen Ordner oder eine Datei: formwren --table PFAD...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>Die Option --table hat einen leeren Pfad erhalten</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Suchstatus</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Am Anfang fortgesetzt</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Am Ende fortgesetzt</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>„%1“ ab dem Anfang erneut gefunden</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>„%1“ ab dem Ende erneut gefunden</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>„%1“ nicht gefunden</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>die Verknüpfung von %1 konnte nicht geprüft werden: %2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>sie endet vor ihrem letzten Teil</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>ihre Struktur ist kaputt</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>ein Multipart hat keine Grenze (boundary)</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>ihre Teile sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>ein Teil hat weder Kopfzeilen noch Inhalt</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>sein Text ist nicht wie angegeben %1 und wird wie gesendet gezeigt</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>größer als %1 MiB, die Grenze für eine Mail-Datei</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>mehr Teile als die Grenze von %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>mehr Kopfzeilen als die Grenze von %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>das Mail-Lesemodul %1 kann nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>andere Benutzer als sein Eigentümer können es ändern</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>es wurde für eine andere Version dieses Programms gebaut</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>das Mail-Lesemodul ist nicht zu finden (%1: %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>die Mail hat %1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>sie kann nicht als Mail gelesen werden</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1, und wird nicht gelesen</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>sie hat %1 und wird nicht gelesen</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>nach der ersten Zeile kann keine Mail gelesen werden</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>sie beginnt an einer »From «-Zeile, deren Datum nicht lesbar ist</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>ihre Content-Length reicht über die »From «-Zeile hinaus, an der die nächste Mail angenommen wird</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>ihr Text hat eine Zeile wie eine Umschlag-»From «-Zeile ohne Kopf danach, als Text behalten</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>ihr Text hat eine »From «-Zeile mit unlesbarem Datum und einem Kopf danach, als Text behalten</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>Base64 ohne seine Auffüllung am Ende</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>Base64-Auffüllung vor dem Ende</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>Zeichen, die kein Base64 sind</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>ein einzelnes übrig gebliebenes Base64-Zeichen</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>ein Quoted-Printable-»=«, das keine Escape-Folge beginnt</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Datei %1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>für das Lesen reicht der Arbeitsspeicher nicht</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>E-Mail %1 wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>E-Mail %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>Nachricht %1: %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>Nachricht %1, </translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1Formularanhang %2%3: %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>Die E-Mail %1 hat keinen Formularanhang</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>Die E-Mail %1 ist beschädigt in %2. Sie wird angezeigt, soweit sie dekodiert werden konnte.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>Die Druckseiten konnten nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>Seite %1 konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 ist unvollständig</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>Zum Drucken wird die CUPS-Bibliothek benötigt, die nicht verwendet werden kann: %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>Der Drucker „%1“ hat den Druckauftrag abgelehnt: %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>Der Druckauftrag für „%1“ %2: %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>wurde nicht angenommen</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>Der Drucker „%1“ hat den Druckauftrag angehalten</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>Der Drucker „%1“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>Der Drucker „%1“ nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>Der Drucker „%1“ kann dieses Papier nicht verwenden</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>Der Drucker „%1“ ist bei Seite %2 gescheitert</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>Der Drucker „%1“ hat den Druckauftrag nicht übernommen</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>leer: keine Formulardaten</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>enthält Binärdaten, keine Formulardaten</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>Nachricht %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>die Mail</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>ein Verweis auf einen Ordner, nicht verfolgt</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>wurde beim Lesen kürzer (%1 von %2), wie wenn ein Mailprogramm sie komprimiert; was sie darüber hinaus enthielt, wurde nicht gelesen</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>größer als %1 MiB, die Grenze für eine Mail oder ein Formular</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>keine Mail</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>Nachricht %1 ist größer als %2 MiB, die Grenze für eine Mail, und wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1: wo sie beginnt oder endet, ist unsicher: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1, Formularanhang %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1: %2; so weit wie möglich dekodiert</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1 hat keinen Formularanhang</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>gehört einem anderen Benutzer (Benutzerkennung %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>andere Benutzer dürfen hineinschreiben</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>die Mitglieder seiner Gruppe dürfen hineinschreiben</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>ein Wert steht vor dem ersten Schlüssel</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>Die Registrierungsdatei %1 ist in Zeile %2 beschädigt: %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>der Text ist kein UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>die Datei beginnt nicht mit REGEDIT4</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>eine Schlüsselzeile endet nicht mit ]</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>der Schlüssel %1 liegt nicht in %2</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>der Schlüssel %1 hat einen leeren Namen</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>auf einen Backslash in Anführungszeichen muss \ oder &quot; folgen</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>ein Text in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>unerwarteter Text nach dem Wert</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>ein Wertname muss in Anführungszeichen stehen oder @ sein</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>nach dem Wertnamen fehlt =</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>auf dword: müssen bis zu 8 Hexadezimalziffern folgen</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>unbekannte Art von Wertdaten</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>auf hex( müssen eine hexadezimale Art und ): folgen</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>der Wert geht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>eine Hex-Liste muss aus Bytes mit zwei Hexadezimalziffern bestehen</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>Die Registrierungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: der Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>: nur zum Lesen geöffnet</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>Der Text enthält Zeichen, die %1 nicht darstellen kann, etwa „%2“.

Den ganzen Text als UTF-8 speichern?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Datei %1 kann nicht erstellt werden (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>Die Registrierungsdatei %1 wird nicht für Dateitypen verwendet (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>die Verknüpfung kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>die Zeile für %1 kann nicht geändert werden</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 hat sie nicht übernommen: %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>Die Arbeitsumgebung hat die Verknüpfung von %1 nicht übernommen (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 erkennt Dateitypen hier nicht am Namen (es hält %2 für %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>xdg-open kann %1 in einer Arbeitsumgebung, die es allgemein behandelt, nicht starten</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>; formwren-decode dekodiert Dateien jeder Größe</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>sie ist größer als %1 MiB, die Grenze für eine im Fenster gezeigte Datei</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>ihr dekodierter Text</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 hat mehr als %2 Zeilen, die Grenze für einen im Fenster gezeigten Text</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (%1 Zeichen)</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>Einsendungen</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>CSV-Tabelle (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel-Arbeitsmappe (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Text in any cell</source>
        <translation>Text in einer beliebigen Zelle</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>Eine Zeile pro Formulareinsendung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>Einsendungen – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 von %n Einsendung</numerusform>
            <numerusform>%1 von %n Einsendungen</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>, wird gelesen…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>Das Lesen wurde abgebrochen; die Tabelle enthält, was bis dahin gelesen wurde.</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Datei %1 kann nicht erstellt werden (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>; %1 Mails, %2 ohne Formular, %3 abgelehnt</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, %1 mit Warnungen</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>Tabellenstatus</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>&amp;Ausgewählte Zeilen</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>&amp;Ganze Tabelle</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Kodierung</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>Postdata.att öffnen</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>.txt öffnen</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>als .txt &amp;speichern</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>print</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>Formulardaten</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>Die dekodierten Felder des Formulars, eines pro Zeile</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Formwren-Logo</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>Copyright © 2026 Die Formwren-Entwickler</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>Wartende Dateien</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Post&amp;data</source>
        <translation>Post&amp;data</translation>
    </message>
    <message>
        <source>.tx&amp;t</source>
        <translation>.tx&amp;t</translation>
    </message>
    <message>
        <source>Mail&amp;box or folder…</source>
        <translation>&amp;Postfach oder Ordner…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>Als .txt &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichtung</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles leeren</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>Formulardateien (Postdata.att)|Postdata.att|ATT-Dateien (*.att)|*.att|alle Dateien (*.*)|*.*|E-Mail-Nachrichten (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>Nachricht (*.txt)|*.txt|alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>Postfächer, E-Mails und Formulare (*)|*|E-Mail-Nachrichten (*.eml)|*.eml|ATT-Dateien (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>Editormenü</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>Die gewählte Einsendung kann nicht angezeigt werden (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>die gewählte Einsendung</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>Der Text im Fenster kann nicht dekodiert werden (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>Text wird geladen...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>Text wird gespeichert…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Seiten werden umbrochen…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>Wartet auf Öffnen: %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>Der Text wurde geändert. Durch %1 ersetzen?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>Die Datei %1 ist leer</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Kodierung</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>Der Text enthält Zeichen, die %1 nicht darstellen kann, etwa „%2“. Speichern Sie ihn, bevor Sie ihn in einer anderen Kodierung anzeigen</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 ist ein Ordner. Die Mails und Formulare darin als Tabelle öffnen?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>Als &amp;Tabelle öffnen</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>Dieser Start läuft für sich allein: %1 ist nicht nutzbar (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>Die Einstellungsdatei %1 wird nicht verwendet (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>Seitenstatus</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>Kein Drucker verfügbar. Um in eine PDF-Datei zu drucken, wählen Sie „Druckereinrichtung“ und dort „In PDF-Datei drucken“</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>Seiten werden gedruckt…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Gedruckt in %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>An den Drucker %1 gesendet</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>Über Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Formwren-Symbol</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Produktname:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Die Formwren-Entwickler</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>This is an .att files viewer; it&apos;s so easy 
to use that doesn&apos;t need a real help
If you need more information please 
connect to
https://formwren.example.org/
https://formwren.example.org/guide/
or
https://mirror.formwren.example.net/

or send an email to:
support@formwren.example.org

Thank You</source>
        <translation>Ein Betrachter für .att-Dateien, so 
einfach, dass er keine Hilfe braucht
Mehr Informationen finden Sie 
unter
https://formwren.example.org/
https://formwren.example.org/guide/
oder
https://mirror.formwren.example.net/

oder schreiben Sie an:
support@formwren.example.org

Vielen Dank</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Formwren Setup</source>
        <translation>Formwren-Einrichtung</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>Verknüpfung lösen</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>Dateityp .ATT</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>ungültiger Abschnittsname</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>ungültiger Schlüsselname</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>der Wert enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>In %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>sie ist größer als %1 MiB, weit mehr, als eine Einstellungsdatei enthält</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>Schlüssel „%1“ konnte nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>Nicht genügend Arbeitsspeicher für eine neue Seite</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>Keine der in der Druckereinrichtung gewählten Seiten gehört zu den %1 Seiten der Vorschau</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>die Arbeitsmappe: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>die Arbeitsmappe kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>ein Blatt fasst höchstens %1 Zeilen unter seiner Kopfzeile, und die Tabelle hat mehr (CSV und JSON Lines nehmen beliebig viele)</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n Mail</numerusform>
            <numerusform>%n Mails</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n Einsendung</numerusform>
            <numerusform>%n Einsendungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1, %n andere Datei übergangen</numerusform>
            <numerusform>%1, %n andere Dateien übergangen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1; %2: %3 % von %4 MiB</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>Lesen: %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>es wurde keine Formulareinsendung gefunden</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>eine temporäre Datei</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>»formwren-decode --help« gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1: es wurde kein Formularanhang gefunden</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv, --csv-raw und --json können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>--xlsx braucht den Dateinamen der Arbeitsmappe</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>--encoding braucht den Namen einer Kodierung, die es lesen kann, etwa windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option »%1«</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx kann nicht mit --csv, --csv-raw oder --json kombiniert werden</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 aus %n Mail; %2 ohne Formular, %3 abgelehnt</numerusform>
            <numerusform>%1 aus %n Mails; %2 ohne Formular, %3 abgelehnt</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: formwren-decode [--to-utf8] [--encoding NAME] [FILE...]
  or:  formwren-decode --csv|--csv-raw|--json FILE...
  or:  formwren-decode --xlsx WORKBOOK FILE...
Decode mailed web-form data (such as Postdata.att) to readable text,
one field per line, and write it to standard output.

With no FILE, or when FILE is -, read standard input.

  Line breaks of the input become CR LF, as the viewer loads a file; then
  &quot;&amp;&quot; becomes a line break (CR LF), &quot;+&quot; a blank, and &quot;%&quot; with two
  hexadecimal digits the byte they name; everything else is copied.
  A FILE that is a mail or an mbox gives its form attachments decoded.

With --csv, --json or --xlsx, turn every submission in the FILEs (form
attachments, mails, mbox files, maildirs and folders at any depth) into
one table with the columns file, message, date, from, subject,
attachment, encoding, date_origin, then field:NAME for each form field
(field[2]:NAME for a second field of the same name, and so on), written
in UTF-8. Each submission is read in its own encoding, decided as with
--to-utf8 (the mail part&apos;s charset after the _charset_ field), unless
--encoding names one for all. Each FILE&apos;s counts (mails,
submissions, mails without a form, what was refused) go to standard
error, and so does the progress of a long reading on a terminal.

A CSV cell that starts with =, +, -, @, a tab or a CR gets a leading &apos;
so that a spreadsheet shows it as text instead of running it as a formula
(anyone can type a formula into a public web form).

  --csv          write the submissions as one CSV table, formulas defused
  --csv-raw      the same, every cell exactly as submitted
  --json         write the submissions as JSON Lines, one object per
                 submission with its fields as [name, value] pairs
  --xlsx WORKBOOK  write the submissions as an Excel workbook, fields as
                 text cells (never formulas), date as a date;
                 WORKBOOK is replaced whole or not at all
  --to-utf8      convert the decoded text to UTF-8, from the encoding the
                 viewer decides: the form&apos;s _charset_ field, the mail
                 part&apos;s charset, UTF-8, or a guess weighed with the
                 locale&apos;s code page
  --encoding NAME  convert from the encoding NAME (windows-1251, koi8-r,
                 shift_jis, gbk, ...); implies --to-utf8; with a table,
                 read every submission in it
  -h, --help     show this help and exit
  -V, --version  show the version and exit

A mail or form over 256 MiB, or a mail with more than 100,000 header
lines or 25,000 parts, is refused; an mbox, maildir or folder may be of
any size.

Exit status: 0 when every input was decoded, 1 when an input could not
be read, such as a directory, or was refused (the others are still
decoded), or a table found no submission at all, 2 for a usage error,
3 when every input was read but a form
attachment&apos;s base64 or quoted-printable was damaged and was decoded as
far as it goes (a warning names the file, the mail and the attachment).
</source>
        <translation>Aufruf: formwren-decode [--to-utf8] [--encoding NAME] [DATEI...]
  oder: formwren-decode --csv|--csv-raw|--json DATEI...
  oder: formwren-decode --xlsx ARBEITSMAPPE DATEI...
Dekodiert per Mail gesendete Webformulardaten (etwa Postdata.att) zu lesbarem
Text, ein Feld pro Zeile, und schreibt ihn in die Standardausgabe.

Ohne DATEI, oder wenn DATEI - ist, wird die Standardeingabe gelesen.

  Die Zeilenumbrüche der Eingabe werden zu CR LF, wie der Betrachter eine
  Datei lädt; dann wird &quot;&amp;&quot; zu einem Zeilenumbruch (CR LF), &quot;+&quot; zu einem
  Leerzeichen und &quot;%&quot; mit zwei Hexadezimalziffern zu dem Byte, das sie
  nennen; alles andere wird kopiert.
  Eine DATEI, die eine Mail oder ein mbox ist, liefert ihre Formularanhänge
  dekodiert.

Mit --csv, --json oder --xlsx wird jede Einsendung in den DATEIen
(Formularanhänge, Mails, mbox-Dateien, Maildirs und Ordner beliebiger Tiefe)
zu einer Tabelle mit den Spalten file, message, date, from, subject,
attachment, encoding, date_origin, dann field:NAME für jedes Formularfeld
(field[2]:NAME für ein zweites Feld desselben Namens und so weiter), in
UTF-8 geschrieben. Jede Einsendung wird in ihrer eigenen Kodierung gelesen,
bestimmt wie bei --to-utf8 (nach dem Feld _charset_ der Zeichensatz des
Mailteils), sofern --encoding nicht eine für alle nennt. Die Zählungen jeder
DATEI (Mails, Einsendungen, Mails ohne Formular, Abgelehntes) gehen in die
Standardfehlerausgabe, ebenso der Fortschritt eines langen Lesens auf einem
Terminal.

Eine CSV-Zelle, die mit =, +, -, @, einem Tabulator oder einem CR beginnt,
bekommt ein vorangestelltes &apos;, damit eine Tabellenkalkulation sie als Text
zeigt, statt sie als Formel auszuführen (jeder kann eine Formel in ein
öffentliches Webformular tippen).

  --csv          die Einsendungen als eine CSV-Tabelle schreiben, Formeln
                 entschärft
  --csv-raw      dasselbe, jede Zelle genau wie eingesendet
  --json         die Einsendungen als JSON Lines schreiben, ein Objekt pro
                 Einsendung mit ihren Feldern als [Name, Wert]-Paare
  --xlsx ARBEITSMAPPE  die Einsendungen als Excel-Arbeitsmappe schreiben,
                 Felder als Textzellen (nie Formeln), das Datum als Datum;
                 ARBEITSMAPPE wird ganz oder gar nicht ersetzt
  --to-utf8      den dekodierten Text nach UTF-8 umwandeln, aus der
                 Kodierung, die der Betrachter bestimmt: das Feld _charset_
                 des Formulars, der Zeichensatz des Mailteils, UTF-8 oder
                 eine Schätzung, gewichtet mit der Codepage des
                 Gebietsschemas
  --encoding NAME  aus der Kodierung NAME umwandeln (windows-1251, koi8-r,
                 shift_jis, gbk, ...); schließt --to-utf8 ein; bei einer
                 Tabelle jede Einsendung darin in dieser Kodierung lesen
  -h, --help     diese Hilfe zeigen und beenden
  -V, --version  die Version zeigen und beenden

Eine Mail oder ein Formular über 256 MiB, oder eine Mail mit mehr als
100.000 Kopfzeilen oder 25.000 Teilen, wird abgelehnt; ein mbox, Maildir
oder Ordner darf beliebig groß sein.

Rückgabewert: 0, wenn jede Eingabe dekodiert wurde, 1, wenn eine Eingabe
nicht gelesen werden konnte, etwa ein Verzeichnis, oder abgelehnt wurde (die
anderen werden trotzdem dekodiert), oder eine Tabelle gar keine Einsendung
fand, 2 bei einem Aufruffehler, 3, wenn jede Eingabe gelesen wurde, aber
Base64 oder Quoted-Printable eines Formularanhangs beschädigt war und so weit
wie möglich dekodiert wurde (eine Warnung nennt die Datei, die Mail und den
Anhang).
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding: unbekannte Kodierung »%1«; bekannt: %2</translation>
    </message>
</context>
<context>
    <name>textcodec</name>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>Südeuropäisch</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
</context>
</TS>
