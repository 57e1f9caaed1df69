<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Errore di scrittura</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Impossibile aprire il file %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>Impossibile creare il file %1 (il testo contiene caratteri che %2 non può rappresentare)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Impossibile creare il file %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>L’opzione --table richiede almeno una casella di posta, una maildir, una cartella o un file: formwren --table PERCORSO...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>All’opzione --table è stato dato un percorso vuoto</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Testo da trovare</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Stato della ricerca</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Ricerca ripresa dall’inizio</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Ricerca ripresa dalla fine</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>«%1» trovato di nuovo dall’inizio</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>«%1» trovato di nuovo dalla fine</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>«%1» non trovato</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>non è stato possibile verificare l’associazione di %1: %2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>termina prima della sua ultima parte</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>la sua struttura è rotta</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>un multipart non ha delimitatore</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>le sue parti sono annidate troppo a fondo</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>una parte non ha né intestazioni né contenuto</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>il suo testo non è in %1 come dichiarato, e viene mostrato così come è stato inviato</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>supera i %1 MiB, il limite per un file di posta</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>più parti del limite di %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>più righe di intestazione del limite di %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>impossibile caricare il modulo di lettura della posta %1 (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>utenti diversi dal suo proprietario possono modificarlo</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>è stato compilato per un&apos;altra versione di questo programma</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>impossibile trovare il modulo di lettura della posta (%1: %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>il messaggio ha %1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>non può essere letto come messaggio email</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1, e non viene letto</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>ha %1, e non viene letto</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>nessun messaggio email può essere letto dopo la prima riga</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>inizia a una riga «From » la cui data non è leggibile</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>il suo Content-Length va oltre la riga «From » dove si presume inizi il messaggio successivo</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>il suo testo ha una riga simile a una riga «From » di busta senza intestazione dopo, tenuta come testo</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>il suo testo ha una riga «From » con data illeggibile seguita da un&apos;intestazione, tenuta come testo</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>base64 senza il riempimento finale</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>riempimento base64 prima della fine</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>caratteri che non sono base64</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>un singolo carattere base64 avanzato</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>un «=» quoted-printable che non inizia alcuna sequenza di escape</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Impossibile aprire il file %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la memoria non basta per leggerlo</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>Lettura dell’email %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>Impossibile leggere l’email %1 (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>messaggio %1: %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>messaggio %1, </translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1allegato del modulo %2%3: %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>L’email %1 non ha allegati di modulo</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>L’email %1 è danneggiata in %2. Viene mostrata per quanto è stato possibile decodificarla.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>Numero di pagina</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>Non è stato possibile preparare le pagine da stampare</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>Non è stato possibile iniziare la pagina %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>Impossibile scrivere il file PDF %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 è incompleta</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>Per stampare serve la libreria CUPS, che non può essere usata: %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>La stampante «%1» ha rifiutato il lavoro di stampa: %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>Il lavoro di stampa per «%1» %2: %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>non è stato avviato</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>non è stato inviato</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>non è stato accettato</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>La stampante «%1» ha interrotto il lavoro di stampa</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>La stampante «%1» non è disponibile</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>La stampante «%1» non accetta lavori</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>La stampante «%1» non può usare questa carta</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>La stampante «%1» non è riuscita a stampare la pagina %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>La stampante «%1» non ha preso il lavoro di stampa</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>è vuoto: nessun dato di modulo</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>contiene dati binari, non dati di un modulo</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>il messaggio %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>il messaggio</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>un collegamento a una cartella, non seguito</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>si è accorciato durante la lettura (%1 di %2), come quando un programma di posta lo compatta; ciò che conteneva oltre non è stato letto</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>supera i %1 MiB, il limite per un messaggio o un modulo</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>non è un messaggio email</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>il messaggio %1 supera i %2 MiB, il limite per un messaggio, e non viene letto</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1: non è certo dove inizi o finisca: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1, allegato del modulo %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1: %2; decodificato fin dove possibile</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1 non ha allegati del modulo</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>appartiene a un altro utente (id utente %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>altri utenti possono scriverci</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>i membri del suo gruppo possono scriverci</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>un valore precede la prima chiave</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>Il file di registro %1 è danneggiato alla riga %2: %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>il testo non è UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>il file non inizia con REGEDIT4</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>una riga di chiave non termina con ]</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>la chiave %1 non è in %2</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>la chiave %1 ha un nome vuoto</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>una barra rovesciata tra virgolette deve essere seguita da \ o &quot;</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>un testo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>testo inatteso dopo il valore</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>un nome di valore deve essere tra virgolette, oppure @</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>manca = dopo il nome del valore</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>dword: deve essere seguito da un massimo di 8 cifre esadecimali</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>tipo di dati del valore sconosciuto</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>hex( deve essere seguito da un tipo esadecimale e ):</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>il valore prosegue oltre la fine del file</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>un elenco hex deve contenere byte di due cifre esadecimali</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>Impossibile leggere il file di registro %1: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile impostare i dati di «%1»</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: impossibile creare la cartella</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>: aperto in sola lettura</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>Il testo contiene caratteri che %1 non può rappresentare, come «%2».

Salvare tutto il testo come UTF-8?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Impossibile creare il file %1 (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>Il file di registro %1 non è usato per i tipi di file (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>non è possibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>non è possibile creare il collegamento</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>non è possibile modificare la riga di %1</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 non l’ha accettato: %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>Il desktop non ha accettato l’associazione di %1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 qui non riconosce i tipi di file dal nome (vede %2 come %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>xdg-open, su un desktop che gestisce in modo generico, non può avviare %1</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>; formwren-decode decodifica file di qualsiasi dimensione</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>supera %1 MiB, il limite per un file mostrato nella finestra</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>il suo testo decodificato</translation>
    </message>
    <message>
        <source>it</source>
        <translation>il file</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 ha più di %2 righe, il limite per un testo mostrato nella finestra</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (%1 caratteri)</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>Invii</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>Tabella CSV (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Cartella di lavoro Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Text in any cell</source>
        <translation>Testo in qualsiasi cella</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>Una riga per ogni invio del modulo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Esporta…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>Invii – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 di %n invio</numerusform>
            <numerusform>%1 di %n invii</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>, lettura in corso…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>La lettura è stata annullata; la tabella contiene ciò che era stato letto fino ad allora.</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Impossibile creare il file %1 (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>; %1 email, %2 senza modulo, %3 rifiutate</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, %1 con avvisi</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Cancella filtro</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>Stato della tabella</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Esportato in %1</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>Righe &amp;selezionate</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>&amp;Tutta la tabella</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>C&amp;odifica</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatica</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>apri Postdata.att</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>apri .txt</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>&amp;salva come .txt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>cancella</translation>
    </message>
    <message>
        <source>print</source>
        <translation>stampa</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>Dati del modulo</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>I campi decodificati del modulo, uno per riga</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Logo di Formwren</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>Copyright © 2026 Gli sviluppatori di Formwren</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>File in attesa</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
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
        <translation>&amp;Casella di posta o cartella…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>&amp;Salva come .txt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>Impo&amp;stazioni</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>File di modulo (Postdata.att)|Postdata.att|File ATT (*.att)|*.att|tutti i file (*.*)|*.*|messaggi di posta (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>messaggio (*.txt)|*.txt|tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>caselle di posta, email e moduli (*)|*|messaggi di posta (*.eml)|*.eml|file ATT (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra di scorrimento verticale</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra di scorrimento orizzontale</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>Menu dell’editor</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>Impossibile mostrare l’invio scelto (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>l’invio scelto</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>Impossibile decodificare il testo nella finestra (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>Caricamento del testo...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>Salvataggio del testo…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>sei sicuro?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Impaginazione…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>In attesa di apertura: %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>Il testo è stato modificato. Sostituirlo con %1?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>Il file %1 è vuoto</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>C&amp;odifica</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatica</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>Il testo contiene caratteri che %1 non può rappresentare, come «%2». Salvarlo prima di mostrarlo in un’altra codifica</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 è una cartella. Aprire come tabella le email e i moduli che contiene?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>Apri come &amp;tabella</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>Questo avvio è indipendente: impossibile usare %1 (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>Il file delle impostazioni %1 non viene usato (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Anteprima della pagina</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra di scorrimento verticale</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra di scorrimento orizzontale</translation>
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
        <translation>impostazioni stampante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>Stato della pagina</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Impostazioni stampante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>Nessuna stampante disponibile. Per stampare in un file PDF, scegliere «impostazioni stampante» e lì «Stampa su file (PDF)»</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>Stampa delle pagine…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Stampato in %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Inviato alla stampante %1</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>Informazioni su Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Icona di Formwren</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Nome del prodotto:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Gli sviluppatori di Formwren</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commenti:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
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
        <translation>Un visualizzatore di file .att così 
facile che non serve un aiuto
Per maggiori informazioni 
visitate
https://formwren.example.org/
https://formwren.example.org/guide/
oppure
https://mirror.formwren.example.net/

oppure scrivete a:
support@formwren.example.org

Grazie</translation>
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
        <translation>Impostazioni di Formwren</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>Dissocia</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>Tipo di file .ATT</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>nome di sezione non valido</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>nome di chiave non valido</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>il valore contiene un a capo</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossibile scrivere in %1 (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>supera %1 MiB, molto più di quanto contenga un file di impostazioni</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>Impossibile eliminare la chiave «%1»</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile ottenere i dati di «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>Memoria insufficiente per creare una nuova pagina</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>Nessuna delle pagine scelte nelle impostazioni della stampante è tra le %1 pagine dell’anteprima</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>la cartella di lavoro: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>impossibile creare la cartella di lavoro</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>un foglio contiene al massimo %1 righe sotto l&apos;intestazione, e la tabella ne ha di più (CSV e JSON Lines ne accettano un numero qualsiasi)</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n email</numerusform>
            <numerusform>%n email</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n invio</numerusform>
            <numerusform>%n invii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1, %n altro file tralasciato</numerusform>
            <numerusform>%1, altri %n file tralasciati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1; %2: %3% di %4 MiB</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>lettura: %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>non è stato trovato nessun invio di modulo</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>un file temporaneo</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>Provare «formwren-decode --help».</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>errore di lettura</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1: non è stato trovato nessun allegato del modulo</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv, --csv-raw e --json non si possono combinare</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>--xlsx richiede il nome del file della cartella di lavoro</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>--encoding richiede il nome di una codifica che sa leggere, come windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx non si può combinare con --csv, --csv-raw o --json</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 da %n email; %2 senza modulo, %3 rifiutate</numerusform>
            <numerusform>%1 da %n email; %2 senza modulo, %3 rifiutate</numerusform>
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
        <translation>Uso: formwren-decode [--to-utf8] [--encoding NOME] [FILE...]
  o:  formwren-decode --csv|--csv-raw|--json FILE...
  o:  formwren-decode --xlsx CARTELLA FILE...
Decodifica i dati di moduli web inviati per email (come Postdata.att) in
testo leggibile, un campo per riga, e lo scrive sullo standard output.

Senza FILE, o quando FILE è -, legge lo standard input.

  Le interruzioni di riga dell&apos;input diventano CR LF, come il visualizzatore
  carica un file; poi &quot;&amp;&quot; diventa un&apos;interruzione di riga (CR LF), &quot;+&quot; uno
  spazio, e &quot;%&quot; con due cifre esadecimali il byte che indicano; tutto il
  resto viene copiato.
  Un FILE che è un&apos;email o un mbox dà i suoi allegati del modulo decodificati.

Con --csv, --json o --xlsx, fa di ogni invio nei FILE (allegati del modulo,
email, file mbox, maildir e cartelle a qualsiasi profondità) una tabella con
le colonne file, message, date, from, subject, attachment, encoding,
date_origin, poi field:NOME per ogni campo del modulo (field[2]:NOME per un
secondo campo con lo stesso nome, e così via), scritta in UTF-8. Ogni invio
viene letto nella sua codifica, decisa come con --to-utf8 (dopo il campo
_charset_, il set di caratteri della parte dell&apos;email), a meno che
--encoding non ne indichi una per tutti. I conteggi di ogni FILE (email,
invii, email senza modulo, ciò che è stato rifiutato) vanno sullo standard
error, come anche l&apos;avanzamento di una lettura lunga su un terminale.

Una cella CSV che inizia con =, +, -, @, una tabulazione o un CR riceve un &apos;
iniziale, così che un foglio di calcolo la mostri come testo invece di
eseguirla come formula (chiunque può scrivere una formula in un modulo web
pubblico).

  --csv          scrive gli invii come un&apos;unica tabella CSV, con le formule
                 disinnescate
  --csv-raw      lo stesso, ogni cella esattamente come inviata
  --json         scrive gli invii come JSON Lines, un oggetto per invio con
                 i suoi campi come coppie [nome, valore]
  --xlsx CARTELLA  scrive gli invii come cartella di lavoro di Excel, i campi
                 come celle di testo (mai formule), la data come data;
                 CARTELLA viene sostituita per intero o per niente
  --to-utf8      converte il testo decodificato in UTF-8, dalla codifica che
                 il visualizzatore decide: il campo _charset_ del modulo,
                 il set di caratteri della parte dell&apos;email, UTF-8, o una
                 stima pesata con la code page della lingua locale
  --encoding NOME  converte dalla codifica NOME (windows-1251, koi8-r,
                 shift_jis, gbk, ...); implica --to-utf8; con una tabella,
                 legge ogni invio in questa codifica
  -h, --help     mostra questo aiuto ed esce
  -V, --version  mostra la versione ed esce

Un&apos;email o un modulo oltre 256 MiB, o un&apos;email con più di 100.000 righe di
intestazione o 25.000 parti, viene rifiutato; un mbox, una maildir o una
cartella possono avere qualsiasi dimensione.

Stato di uscita: 0 quando ogni input è stato decodificato, 1 quando un input
non ha potuto essere letto, come una directory, o è stato rifiutato (gli
altri vengono comunque decodificati), o una tabella non ha trovato nessun
invio, 2 per un errore d&apos;uso, 3 quando ogni input è stato letto ma il base64
o il quoted-printable di un allegato del modulo era danneggiato ed è stato
decodificato fin dove possibile (un avviso nomina il file, l&apos;email e
l&apos;allegato).
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding: codifica sconosciuta «%1»; conosciute: %2</translation>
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
        <translation>Europa occidentale</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europa centrale</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>Europa meridionale</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordico</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltico</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirillico</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
</context>
</TS>
