<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Błąd zapisu</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Nie można otworzyć pliku %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>Nie można utworzyć pliku %1 (tekst zawiera znaki, których %2 nie obsługuje)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Nie można utworzyć pliku %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>Opcja --table wymaga co najmniej jednej skrzynki pocztowej, katalogu maildir, folderu lub pliku: formwren --table ŚCIEŻKA...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>Opcja --table otrzymała pustą ścieżkę</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Szukany tekst</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Uwzględniaj wielkość liter</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następny</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Poprzedni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Stan wyszukiwania</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Znajdź poprzedni</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Kontynuowano od początku</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Kontynuowano od końca</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>„%1” znaleziono ponownie od początku</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>„%1” znaleziono ponownie od końca</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>Nie znaleziono „%1”</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>nie udało się sprawdzić skojarzenia %1: %2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>kończy się przed swoją ostatnią częścią</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>jej struktura jest uszkodzona</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>część multipart nie ma separatora</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>jej części są zbyt głęboko zagnieżdżone</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>część nie ma ani nagłówków, ani treści</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>jego tekst nie jest w kodowaniu %1, jak zadeklarowano, i jest pokazany tak, jak go wysłano</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>przekracza %1 MiB, limit dla pliku poczty</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>więcej części niż limit %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>więcej wierszy nagłówka niż limit %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>nie można wczytać modułu odczytu poczty %1 (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>mogą go zmieniać użytkownicy inni niż właściciel</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>zbudowano go dla innej wersji tego programu</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>nie można znaleźć modułu odczytu poczty (%1: %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>wiadomość ma %1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>nie da się jej odczytać jako wiadomości e-mail</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1, i nie jest odczytywana</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>ma %1 i nie jest odczytywana</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>po pierwszym wierszu nie da się odczytać żadnej wiadomości</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>zaczyna się od wiersza „From ”, którego daty nie da się odczytać</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>jej Content-Length sięga poza wiersz „From ”, od którego ma się zaczynać następna wiadomość</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>jej tekst ma wiersz podobny do wiersza koperty „From ” bez nagłówka po nim, zachowany jako tekst</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>jej tekst ma wiersz „From ” z nieczytelną datą i nagłówkiem po nim, zachowany jako tekst</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>base64 bez dopełnienia na końcu</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>dopełnienie base64 przed końcem</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>znaki spoza base64</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>pojedynczy pozostały znak base64</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>„=” quoted-printable, które nie zaczyna sekwencji ucieczki</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Nie można otworzyć pliku %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>za mało pamięci, aby go odczytać</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>Odczytywanie wiadomości %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>Nie można odczytać wiadomości %1 (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>wiadomość %1: %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>wiadomość %1, </translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1załącznik formularza %2%3: %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>Wiadomość %1 nie ma załącznika formularza</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>Wiadomość %1 jest uszkodzona w %2. Pokazano ją w takim zakresie, w jakim udało się ją zdekodować.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>Numer strony</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>Nie udało się przygotować stron do wydruku</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>Nie udało się rozpocząć strony %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>Nie można zapisać pliku PDF %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 jest niekompletna</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>Drukowanie wymaga biblioteki CUPS, której nie można użyć: %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>Drukarka „%1” odrzuciła zadanie drukowania: %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>Zadanie drukowania dla „%1” %2: %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>nie mogło zostać rozpoczęte</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>nie mogło zostać wysłane</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>nie zostało przyjęte</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>Drukarka „%1” zatrzymała zadanie drukowania</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>Drukarka „%1” jest niedostępna</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>Drukarka „%1” nie przyjmuje zadań</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>Drukarka „%1” nie może użyć tego papieru</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>Drukarka „%1” zawiodła na stronie %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>Drukarka „%1” nie przyjęła zadania drukowania</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>pusty: brak danych formularza</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>zawiera dane binarne, a nie dane formularza</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>wiadomość %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>wiadomość</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>dowiązanie do folderu, nie śledzono go</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>plik skrócił się podczas odczytu (%1 z %2), jak przy kompaktowaniu przez program pocztowy; jego dalsza zawartość nie została odczytana</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>plik przekracza %1 MiB, limit dla jednej wiadomości lub formularza</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>to nie jest wiadomość e-mail</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>wiadomość %1 przekracza %2 MiB, limit dla jednej wiadomości, i nie jest odczytywana</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1: nie wiadomo na pewno, gdzie się zaczyna lub kończy: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 jest uszkodzona: %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1, załącznik formularza %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1: %2; zdekodowano, na ile się dało</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1 nie ma załącznika formularza</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>należy do innego użytkownika (identyfikator %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>inni użytkownicy mogą do niego pisać</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>członkowie jego grupy mogą do niego pisać</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>wartość występuje przed pierwszym kluczem</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>Plik rejestru %1 jest uszkodzony w wierszu %2: %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>tekst nie jest w UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>plik nie zaczyna się od REGEDIT4</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>wiersz klucza nie kończy się znakiem ]</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>klucz %1 nie należy do %2</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>klucz %1 ma pustą nazwę</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>po ukośniku odwrotnym w cudzysłowie musi następować \ lub &quot;</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>tekst w cudzysłowie nie jest zamknięty</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>nieoczekiwany tekst po wartości</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>nazwa wartości musi być w cudzysłowie lub być znakiem @</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>brak = po nazwie wartości</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>po dword: musi następować do 8 cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>nieznany rodzaj danych wartości</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>po hex( musi następować rodzaj szesnastkowy i ):</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>wartość wykracza poza koniec pliku</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>lista hex musi zawierać bajty z dwóch cyfr szesnastkowych</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>Nie można odczytać pliku rejestru %1: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się ustawić danych dla „%1”</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>: otwarty tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>Tekst zawiera znaki, których %1 nie obsługuje, np. „%2”.

Zapisać cały tekst jako UTF-8?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Nie można utworzyć pliku %1 (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>Plik rejestru %1 nie służy do typów plików (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>nie można utworzyć łącza</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>nie można zmienić wiersza %1</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 go nie przyjął: %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>Środowisko graficzne nie przyjęło skojarzenia %1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 nie rozpoznaje tu typów plików po nazwach (widzi %2 jako %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>xdg-open w środowisku obsługiwanym ogólnie nie może uruchomić %1</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>; formwren-decode dekoduje pliki dowolnej wielkości</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>jest większy niż %1 MiB, limit dla pliku pokazywanego w oknie</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>jego zdekodowany tekst</translation>
    </message>
    <message>
        <source>it</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 ma ponad %2 wierszy, limit dla tekstu pokazywanego w oknie</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (znaków: %1)</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>Zgłoszenia</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>Tabela CSV (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Skoroszyt programu Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtr:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Text in any cell</source>
        <translation>Tekst w dowolnej komórce</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>Jeden wiersz na zgłoszenie formularza</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Eksportuj…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>Zgłoszenia – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 z %n zgłoszenia</numerusform>
            <numerusform>%1 z %n zgłoszeń</numerusform>
            <numerusform>%1 z %n zgłoszeń</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>, trwa odczyt…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>Odczyt został anulowany; tabela zawiera to, co zdążono odczytać.</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Nie można utworzyć pliku %1 (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>; wiadomości: %1, bez formularza: %2, odrzucone: %3</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, z ostrzeżeniami: %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… i %1 więcej</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Wyczyść filtr</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>Stan tabeli</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Wyeksportowano do %1</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>&amp;Zaznaczone wiersze</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>&amp;Cała tabela</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Kodowanie</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatycznie</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>otwórz Postdata.att</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>otwórz .txt</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>&amp;zapisz jako .txt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wyczyść</translation>
    </message>
    <message>
        <source>print</source>
        <translation>drukuj</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>Dane formularza</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>Zdekodowane pola formularza, jedno w wierszu</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Logo Formwren</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>Copyright © 2026 Twórcy programu Formwren</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>Oczekujące pliki</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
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
        <translation>&amp;Skrzynka pocztowa lub folder…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>&amp;Zapisz jako .txt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wyczyść</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Informacje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>Pliki formularzy (Postdata.att)|Postdata.att|Pliki ATT (*.att)|*.att|wszystkie pliki (*.*)|*.*|wiadomości e-mail (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>wiadomość (*.txt)|*.txt|wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>skrzynki pocztowe, e-maile i formularze (*)|*|wiadomości e-mail (*.eml)|*.eml|pliki ATT (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Pionowy pasek przewijania</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Poziomy pasek przewijania</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>Menu edytora</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>Nie można wyświetlić wybranego zgłoszenia (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>wybrane zgłoszenie</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>Nie można zdekodować tekstu w oknie (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>Wczytywanie tekstu...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>Zapisywanie tekstu…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>czy na pewno?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Układanie stron…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>Czeka na otwarcie: %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>Tekst został zmieniony. Zastąpić go przez %1?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>Plik %1 jest pusty</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Kodowanie</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatycznie</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>Tekst zawiera znaki, których %1 nie obsługuje, np. „%2”. Zapisz go przed wyświetleniem w innym kodowaniu</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 jest folderem. Otworzyć zawarte w nim wiadomości i formularze jako tabelę?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>Otwórz jako &amp;tabelę</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>To uruchomienie działa samodzielnie: nie można użyć %1 (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>Plik ustawień %1 nie jest używany (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Podgląd strony</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Pionowy pasek przewijania</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Poziomy pasek przewijania</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>POWIĘKSZENIE</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>printer setup</source>
        <translation>ustawienia drukarki</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Strona:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>Stan strony</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>Brak dostępnej drukarki. Aby drukować do pliku PDF, wybierz „ustawienia drukarki”, a tam „Drukuj do pliku (PDF)”</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>Drukowanie stron…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Pusty</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Wydrukowano do %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Wysłano do drukarki %1</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>O programie Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Ikona Formwren</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Nazwa produktu:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Prawa autorskie:</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Twórcy programu Formwren</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Komentarze:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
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
        <translation>Przeglądarka plików .att tak 
prosta, że nie potrzebuje pomocy
Więcej informacji 
znajdziesz na stronach
https://formwren.example.org/
https://formwren.example.org/guide/
lub
https://mirror.formwren.example.net/

albo napisz na adres:
support@formwren.example.org

Dziękujemy</translation>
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
        <translation>Ustawienia programu Formwren</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>Skojarz</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>Usuń skojarzenie</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>Typ pliku .ATT</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gotowe!</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>nieprawidłowa nazwa sekcji</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>nieprawidłowa nazwa klucza</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>wartość zawiera podział wiersza</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Nie można zapisać do %1 (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>ma ponad %1 MiB, znacznie więcej, niż zawiera plik ustawień</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>Nie udało się usunąć klucza „%1”</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie udało się pobrać danych dla „%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>Za mało pamięci, aby utworzyć nową stronę</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>Żadna ze stron wybranych w ustawieniach drukarki nie należy do %1 stron podglądu</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>skoroszyt: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>nie można utworzyć skoroszytu</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>arkusz mieści najwyżej %1 wierszy pod nagłówkiem, a tabela ma ich więcej (CSV i JSON Lines przyjmują dowolną liczbę)</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n wiadomość</numerusform>
            <numerusform>%n wiadomości</numerusform>
            <numerusform>%n wiadomości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n zgłoszenie</numerusform>
            <numerusform>%n zgłoszenia</numerusform>
            <numerusform>%n zgłoszeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1, pominięto %n inny plik</numerusform>
            <numerusform>%1, pominięto %n inne pliki</numerusform>
            <numerusform>%1, pominięto %n innych plików</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1; %2: %3% z %4 MiB</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>odczyt: %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>nie znaleziono żadnego zgłoszenia formularza</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>plik tymczasowy</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>Więcej informacji: „formwren-decode --help”.</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>błąd odczytu</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1: nie znaleziono załącznika formularza</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>nie można łączyć --csv, --csv-raw i --json</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>--xlsx wymaga nazwy pliku skoroszytu</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>--encoding wymaga nazwy obsługiwanego kodowania, na przykład windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>nie można łączyć --xlsx z --csv, --csv-raw ani --json</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 z %n wiadomości; bez formularza: %2, odrzucone: %3</numerusform>
            <numerusform>%1 z %n wiadomości; bez formularza: %2, odrzucone: %3</numerusform>
            <numerusform>%1 z %n wiadomości; bez formularza: %2, odrzucone: %3</numerusform>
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
        <translation>Użycie: formwren-decode [--to-utf8] [--encoding NAZWA] [PLIK...]
   lub: formwren-decode --csv|--csv-raw|--json PLIK...
   lub: formwren-decode --xlsx SKOROSZYT PLIK...
Dekoduje dane formularzy WWW wysłane pocztą (takie jak Postdata.att) do
czytelnego tekstu, jedno pole w wierszu, i zapisuje go na standardowe
wyjście.

Bez PLIKU lub gdy PLIK to -, czyta standardowe wejście.

  Końce wierszy wejścia stają się CR LF, tak jak przeglądarka wczytuje plik;
  następnie &quot;&amp;&quot; staje się końcem wiersza (CR LF), &quot;+&quot; spacją, a &quot;%&quot; z
  dwiema cyframi szesnastkowymi bajtem, który oznaczają; wszystko inne jest
  kopiowane.
  PLIK będący wiadomością e-mail lub plikiem mbox daje swoje załączniki
  formularza po zdekodowaniu.

Z --csv, --json lub --xlsx każde zgłoszenie w PLIKACH (załączniki
formularza, wiadomości, pliki mbox, katalogi maildir i foldery na dowolnej
głębokości) trafia do jednej tabeli z kolumnami file, message, date, from,
subject, attachment, encoding, date_origin, a potem field:NAZWA dla każdego
pola formularza (field[2]:NAZWA dla drugiego pola o tej samej nazwie i tak
dalej), zapisanej w UTF-8. Każde zgłoszenie jest odczytywane we własnym
kodowaniu, ustalanym jak przy --to-utf8 (po polu _charset_ zestaw znaków
części wiadomości), chyba że --encoding podaje jedno dla wszystkich.
Liczniki każdego PLIKU (wiadomości, zgłoszenia, wiadomości bez formularza,
co odrzucono) trafiają na standardowe wyjście błędów, tak samo jak postęp
długiego odczytu na terminalu.

Komórka CSV zaczynająca się od =, +, -, @, tabulacji lub CR dostaje na
początku &apos;, aby arkusz kalkulacyjny pokazał ją jako tekst, zamiast
wykonywać ją jako formułę (każdy może wpisać formułę w publiczny formularz
WWW).

  --csv          zapisuje zgłoszenia jako jedną tabelę CSV, z rozbrojonymi
                 formułami
  --csv-raw      to samo, każda komórka dokładnie tak, jak ją wysłano
  --json         zapisuje zgłoszenia jako JSON Lines, jeden obiekt na
                 zgłoszenie z polami jako pary [nazwa, wartość]
  --xlsx SKOROSZYT  zapisuje zgłoszenia jako skoroszyt Excela, pola jako
                 komórki tekstowe (nigdy formuły), datę jako datę;
                 SKOROSZYT jest zastępowany w całości albo wcale
  --to-utf8      przekształca zdekodowany tekst do UTF-8 z kodowania, które
                 wybiera przeglądarka: pole _charset_ formularza, zestaw
                 znaków części wiadomości, UTF-8 lub odgadnięcie ważone
                 stroną kodową ustawień regionalnych
  --encoding NAZWA  przekształca z kodowania NAZWA (windows-1251, koi8-r,
                 shift_jis, gbk, ...); oznacza --to-utf8; przy tabeli
                 odczytuje w tym kodowaniu każde zgłoszenie
  -h, --help     wyświetla tę pomoc i kończy
  -V, --version  wyświetla wersję i kończy

Wiadomość lub formularz powyżej 256 MiB albo wiadomość z więcej niż 100 000
wierszy nagłówka lub 25 000 części jest odrzucana; plik mbox, katalog
maildir lub folder może mieć dowolny rozmiar.

Kod wyjścia: 0, gdy zdekodowano każde wejście, 1, gdy któregoś wejścia nie
dało się odczytać, na przykład katalogu, lub zostało odrzucone (pozostałe i
tak są dekodowane), albo gdy tabela nie znalazła żadnego zgłoszenia, 2 przy
błędzie użycia, 3, gdy odczytano każde wejście, ale base64 lub
quoted-printable załącznika formularza był uszkodzony i zdekodowano go, na
ile się dało (ostrzeżenie podaje plik, wiadomość i załącznik).
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding: nieznane kodowanie „%1”; znane: %2</translation>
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
        <translation>Zachodnioeuropejskie</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Środkowoeuropejskie</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>Południowoeuropejskie</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordyckie</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Bałtyckie</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greckie</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tureckie</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajskie</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabskie</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamskie</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajskie</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japońskie</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chińskie uproszczone</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chińskie tradycyjne</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreańskie</translation>
    </message>
</context>
</TS>
