<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Error de escritura</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>No se puede abrir el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>No se puede crear el archivo %1 (el texto tiene caracteres que %2 no puede representar)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>No se puede crear el archivo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>La opción --table necesita al menos un buzón, maildir, carpeta o archivo: formwren --table RUTA...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>La opción --table recibió una ruta vacía</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Si&amp;guiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Estado de la búsqueda</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Se continuó desde el principio</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Se continuó desde el final</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>«%1» encontrado de nuevo desde el principio</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>«%1» encontrado de nuevo desde el final</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>No se encontró «%1»</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>no se pudo comprobar la asociación de %1: %2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>termina antes que su última parte</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>su estructura está rota</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>un multipart no tiene delimitador</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>sus partes están anidadas demasiado</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>una parte no tiene ni cabeceras ni contenido</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>su texto no está en %1 como se declara, y se muestra tal como se envió</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>supera los %1 MiB, el límite para un archivo de correo</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>más partes que el límite de %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>más líneas de cabecera que el límite de %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>no se puede cargar el módulo lector de correo %1 (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>otros usuarios aparte de su propietario pueden modificarlo</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>se compiló para otra versión de este programa</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>no se encuentra el módulo lector de correo (%1: %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>el correo tiene %1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>no se puede leer como mensaje de correo</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1, y no se lee</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>tiene %1, y no se lee</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>no se puede leer ningún mensaje de correo después de la primera línea</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>empieza en una línea «From » cuya fecha no se puede leer</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>su Content-Length va más allá de la línea «From » donde se supone que empieza el siguiente correo</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>su texto tiene una línea como una línea «From » de sobre sin cabecera detrás, conservada como texto</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>su texto tiene una línea «From » con fecha ilegible y una cabecera detrás, conservada como texto</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>base64 sin su relleno al final</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>relleno base64 antes del final</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>caracteres que no son base64</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>un único carácter base64 sobrante</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>un «=» de quoted-printable que no inicia ningún escape</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>No se puede abrir el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>Leyendo el correo %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>No se puede leer el correo %1 (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>mensaje %1: %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>mensaje %1, </translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1adjunto de formulario %2%3: %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>El correo %1 no tiene ningún adjunto de formulario</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>El correo %1 está dañado en %2. Se muestra hasta donde se pudo decodificar.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>No se pudieron preparar las páginas impresas</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>No se pudo comenzar la página %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>No se puede escribir el archivo PDF %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 está incompleta</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>Para imprimir se necesita la biblioteca CUPS, que no se puede usar: %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>La impresora «%1» rechazó el trabajo de impresión: %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>El trabajo de impresión para «%1» %2: %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>no se pudo iniciar</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>no se pudo enviar</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>no fue aceptado</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>La impresora «%1» detuvo el trabajo de impresión</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>La impresora «%1» no está disponible</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>La impresora «%1» no acepta trabajos</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>La impresora «%1» no puede usar este papel</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>La impresora «%1» falló en la página %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>La impresora «%1» no aceptó el trabajo de impresión</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>está vacío: no hay datos de formulario</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>contiene datos binarios, no datos de formulario</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>el mensaje %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>el correo</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>un enlace a una carpeta, no seguido</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>se acortó mientras se leía (%1 de %2), como cuando un programa de correo lo compacta; lo que contenía más allá no se leyó</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>supera los %1 MiB, el límite para un correo o un formulario</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>no es un mensaje de correo</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>el mensaje %1 supera los %2 MiB, el límite para un correo, y no se lee</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1: no es seguro dónde empieza o termina: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1, adjunto de formulario %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1: %2; descodificado hasta donde fue posible</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1 no tiene ningún adjunto de formulario</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>pertenece a otro usuario (id. de usuario %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>otros usuarios pueden escribir en él</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>los miembros de su grupo pueden escribir en él</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>un valor aparece antes de la primera clave</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>El archivo de registro %1 está dañado en la línea %2: %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>el texto no es UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>el archivo no empieza por REGEDIT4</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>una línea de clave no termina en ]</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>la clave %1 no está en %2</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>la clave %1 tiene un nombre vacío</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>una barra invertida entre comillas debe ir seguida de \ o &quot;</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>un texto entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texto inesperado después del valor</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>un nombre de valor debe ir entre comillas, o ser @</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>falta = después del nombre del valor</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>dword: debe ir seguido de hasta 8 dígitos hexadecimales</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>tipo de datos de valor desconocido</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>hex( debe ir seguido de un tipo hexadecimal y ):</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>el valor continúa más allá del final del archivo</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>una lista hex debe contener bytes de dos dígitos hexadecimales</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>No se puede leer el archivo de registro %1: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron establecer los datos de «%1»</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>: abierto solo para lectura</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>El texto tiene caracteres que %1 no puede representar, como «%2».

¿Guardar todo el texto como UTF-8?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>No se puede crear el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>El archivo de registro %1 no se usa para los tipos de archivo (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>no se puede crear el enlace</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>no se puede cambiar la línea de %1</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 no lo aceptó: %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>El escritorio no aceptó la asociación de %1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 no distingue aquí los tipos de archivo por su nombre (ve %2 como %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>xdg-open, en un escritorio que trata de forma genérica, no puede iniciar %1</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>; formwren-decode decodifica archivos de cualquier tamaño</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>supera los %1 MiB, el límite para un archivo mostrado en la ventana</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>su texto decodificado</translation>
    </message>
    <message>
        <source>it</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 tiene más de %2 líneas, el límite para un texto mostrado en la ventana</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (%1 caracteres)</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>Envíos</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>Tabla CSV (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Libro de Excel (*.xlsx)|*.xlsx</translation>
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
        <translation>Texto en cualquier celda</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>Una fila por envío de formulario</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>Envíos – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 de %n envío</numerusform>
            <numerusform>%1 de %n envíos</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>, leyendo…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>Se canceló la lectura; la tabla contiene lo leído hasta entonces.</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>No se puede crear el archivo %1 (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>; %1 correos, %2 sin formulario, %3 rechazados</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, %1 con advertencias</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Borrar el filtro</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>Estado de la tabla</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>Filas &amp;seleccionadas</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>&amp;Toda la tabla</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>C&amp;odificación</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automática</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>abrir Postdata.att</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>abrir .txt</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>&amp;guardar como .txt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>Datos del formulario</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>Los campos decodificados del formulario, uno por línea</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Logotipo de Formwren</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Formwren</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>Archivos en espera</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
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
        <translation>&amp;Buzón o carpeta…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>&amp;Guardar como .txt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>Archivos de formulario (Postdata.att)|Postdata.att|Archivos ATT (*.att)|*.att|todos los archivos (*.*)|*.*|mensajes de correo (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>mensaje (*.txt)|*.txt|todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>buzones, correos y formularios (*)|*|mensajes de correo (*.eml)|*.eml|archivos ATT (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de desplazamiento vertical</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>Menú del editor</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>No se puede mostrar el envío elegido (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>el envío elegido</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>No se puede decodificar el texto de la ventana (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>Cargando el texto...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>Guardando el texto…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>¿está seguro?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Maquetando las páginas…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>En espera de abrirse: %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>El texto ha cambiado. ¿Reemplazarlo por %1?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>El archivo %1 está vacío</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>C&amp;odificación</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automática</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>El texto tiene caracteres que %1 no puede representar, como «%2». Guárdelo antes de mostrarlo en otra codificación</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 es una carpeta. ¿Abrir los correos y formularios que contiene como tabla?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>Abrir como &amp;tabla</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>Este inicio se ejecuta por separado: no se puede usar %1 (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>No se usa el archivo de configuración %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Vista previa de la página</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de desplazamiento vertical</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal</translation>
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
        <translation>configurar impresora</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>Estado de la página</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>No hay ninguna impresora disponible. Para imprimir en un archivo PDF, elija «configurar impresora» y allí «Imprimir a archivo (PDF)»</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>Imprimiendo las páginas…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Impreso en %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Enviado a la impresora %1</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>Acerca de Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Icono de Formwren</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Nombre del producto:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Los desarrolladores de Formwren</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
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
        <translation>Un visor de archivos .att tan fácil 
de usar que no necesita ayuda
Si necesita más información, 
visite
https://formwren.example.org/
https://formwren.example.org/guide/
o
https://mirror.formwren.example.net/

o escriba a:
support@formwren.example.org

Gracias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Formwren Setup</source>
        <translation>Configuración de Formwren</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>Asociar</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>Desasociar</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>Tipo de archivo .ATT</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Hecho!</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>nombre de sección no válido</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>nombre de clave no válido</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>el valor contiene un salto de línea</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>No se puede escribir en %1 (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>ocupa más de %1 MiB, mucho más de lo que contiene un archivo de configuración</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>No se pudo eliminar la clave «%1»</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron obtener los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>No hay memoria suficiente para crear una página nueva</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>Ninguna de las páginas elegidas en la configuración de la impresora está entre las %1 páginas de la vista previa</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>el libro: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>no se puede crear el libro</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>una hoja admite como mucho %1 filas bajo su cabecera, y la tabla tiene más (CSV y JSON Lines admiten cualquier número)</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n correo</numerusform>
            <numerusform>%n correos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n envío</numerusform>
            <numerusform>%n envíos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1, %n archivo más omitido</numerusform>
            <numerusform>%1, %n archivos más omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1; %2: %3 % de %4 MiB</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>leyendo: %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>no se encontró ningún envío de formulario</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>un archivo temporal</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>Pruebe «formwren-decode --help».</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1: no se encontró ningún adjunto de formulario</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv, --csv-raw y --json no se pueden combinar</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>--xlsx necesita el nombre de archivo del libro</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>--encoding necesita el nombre de una codificación que sepa leer, como windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx no se puede combinar con --csv, --csv-raw ni --json</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 de %n correo; %2 sin formulario, %3 rechazados</numerusform>
            <numerusform>%1 de %n correos; %2 sin formulario, %3 rechazados</numerusform>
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
        <translation>Uso: formwren-decode [--to-utf8] [--encoding NOMBRE] [ARCHIVO...]
  o:  formwren-decode --csv|--csv-raw|--json ARCHIVO...
  o:  formwren-decode --xlsx LIBRO ARCHIVO...
Descodifica datos de formularios web enviados por correo (como Postdata.att)
en texto legible, un campo por línea, y lo escribe en la salida estándar.

Sin ARCHIVO, o cuando ARCHIVO es -, lee la entrada estándar.

  Los saltos de línea de la entrada pasan a CR LF, como el visor carga un
  archivo; luego &quot;&amp;&quot; pasa a ser un salto de línea (CR LF), &quot;+&quot; un espacio,
  y &quot;%&quot; con dos dígitos hexadecimales el byte que indican; todo lo demás
  se copia.
  Un ARCHIVO que es un correo o un mbox da sus adjuntos de formulario
  descodificados.

Con --csv, --json o --xlsx, convierte cada envío de los ARCHIVOs (adjuntos de
formulario, correos, archivos mbox, maildirs y carpetas a cualquier
profundidad) en una tabla con las columnas file, message, date, from,
subject, attachment, encoding, date_origin, y luego field:NOMBRE por cada
campo del formulario (field[2]:NOMBRE para un segundo campo del mismo
nombre, y así sucesivamente), escrita en UTF-8. Cada envío se lee en su
propia codificación, decidida como con --to-utf8 (tras el campo _charset_,
el juego de caracteres de la parte del correo), salvo que --encoding nombre
una para todos. Los recuentos de cada ARCHIVO (correos, envíos, correos sin
formulario, lo rechazado) van a la salida de errores, igual que el progreso
de una lectura larga en un terminal.

Una celda CSV que empieza por =, +, -, @, un tabulador o un CR recibe un &apos;
delante, para que una hoja de cálculo la muestre como texto en lugar de
ejecutarla como fórmula (cualquiera puede escribir una fórmula en un
formulario web público).

  --csv          escribe los envíos como una tabla CSV, con las fórmulas
                 neutralizadas
  --csv-raw      lo mismo, cada celda exactamente como se envió
  --json         escribe los envíos como JSON Lines, un objeto por envío
                 con sus campos como pares [nombre, valor]
  --xlsx LIBRO   escribe los envíos como un libro de Excel, los campos como
                 celdas de texto (nunca fórmulas), la fecha como fecha;
                 LIBRO se sustituye entero o no se toca
  --to-utf8      convierte el texto descodificado a UTF-8, desde la
                 codificación que decide el visor: el campo _charset_ del
                 formulario, el juego de caracteres de la parte del correo,
                 UTF-8, o una estimación ponderada con la página de códigos
                 de la configuración regional
  --encoding NOMBRE  convierte desde la codificación NOMBRE (windows-1251,
                 koi8-r, shift_jis, gbk, ...); implica --to-utf8; con una
                 tabla, lee cada envío en esa codificación
  -h, --help     muestra esta ayuda y sale
  -V, --version  muestra la versión y sale

Un correo o formulario de más de 256 MiB, o un correo con más de 100.000
líneas de cabecera o 25.000 partes, se rechaza; un mbox, maildir o carpeta
puede tener cualquier tamaño.

Estado de salida: 0 cuando se descodificó cada entrada, 1 cuando una entrada
no se pudo leer, como un directorio, o se rechazó (las demás se descodifican
igualmente), o una tabla no encontró ningún envío, 2 para un error de uso,
3 cuando se leyó cada entrada pero el base64 o el quoted-printable de un
adjunto de formulario estaba dañado y se descodificó hasta donde fue posible
(una advertencia nombra el archivo, el correo y el adjunto).
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding: codificación desconocida «%1»; conocidas: %2</translation>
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
        <translation>Europeo occidental</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europeo central</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>Europeo meridional</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nórdico</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
</context>
</TS>
