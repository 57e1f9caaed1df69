<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erro de gravação</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Não é possível abrir o arquivo %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>Não é possível criar o arquivo %1 (o texto tem caracteres que %2 não consegue representar)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Não é possível criar o arquivo %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>A opção --table precisa de pelo menos uma caixa de correio, maildir, pasta ou arquivo: formwren --table CAMINHO...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>A opção --table recebeu um caminho vazio</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texto a localizar</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Diferenciar maiúsculas de minúsculas</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Estado da localização</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Localizar próximo</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Continuado a partir do início</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Continuado a partir do fim</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>“%1” encontrado novamente a partir do início</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>“%1” encontrado novamente a partir do fim</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>“%1” não encontrado</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>não foi possível verificar a associação de %1: %2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>termina antes da sua última parte</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>sua estrutura está quebrada</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>um multipart não tem delimitador</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>suas partes estão aninhadas fundo demais</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>uma parte não tem nem cabeçalhos nem conteúdo</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>seu texto não está em %1 como declarado, e é mostrado como foi enviado</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>tem mais de %1 MiB, o limite para um arquivo de e-mail</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>mais partes que o limite de %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>mais linhas de cabeçalho que o limite de %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>não é possível carregar o módulo leitor de e-mail %1 (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ele pertence a outro usuário</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>outros usuários além do dono podem alterá-lo</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>ele foi compilado para outra versão deste programa</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>o módulo leitor de e-mail não foi encontrado (%1: %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>o e-mail tem %1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>não pode ser lida como mensagem de e-mail</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1, e não é lida</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>tem %1, e não é lida</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>nenhuma mensagem de e-mail pode ser lida depois da primeira linha</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>começa em uma linha &quot;From &quot; cuja data não pode ser lida</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>seu Content-Length passa da linha &quot;From &quot; onde se supõe que o próximo e-mail comece</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>seu texto tem uma linha parecida com uma linha &quot;From &quot; de envelope sem cabeçalho depois, mantida como texto</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>seu texto tem uma linha &quot;From &quot; com data ilegível seguida de um cabeçalho, mantida como texto</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>base64 sem o preenchimento no final</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>preenchimento base64 antes do final</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>caracteres que não são base64</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>um único caractere base64 sobrando</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>um &quot;=&quot; de quoted-printable que não inicia nenhum escape</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Não é possível abrir o arquivo %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>não há memória suficiente para lê-lo</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>Lendo o e-mail %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>Não é possível ler o e-mail %1 (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>mensagem %1: %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>mensagem %1, </translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1anexo de formulário %2%3: %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>O e-mail %1 não tem anexo de formulário</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>O e-mail %1 está danificado em %2. Ele é mostrado até onde pôde ser decodificado.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>Número da página</translation>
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
        <translation>Não foi possível preparar as páginas impressas</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>Não foi possível iniciar a página %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>Não é possível gravar o arquivo PDF %1 (%2)</translation>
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
        <translation>A impressão precisa da biblioteca CUPS, que não pode ser usada: %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>A impressora “%1” recusou o trabalho de impressão: %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>O trabalho de impressão para “%1” %2: %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>não pôde ser iniciado</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>não pôde ser enviado</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>não foi aceito</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>A impressora “%1” interrompeu o trabalho de impressão</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>A impressora “%1” não está disponível</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>A impressora “%1” não está aceitando trabalhos</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>A impressora “%1” não pode usar este papel</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>A impressora “%1” falhou na página %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>A impressora “%1” não aceitou o trabalho de impressão</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>está vazio: não há dados de formulário</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>contém dados binários, não dados de formulário</translation>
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
        <translation>a mensagem %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>a mensagem</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>um link para uma pasta, não seguido</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>ficou menor enquanto era lido (%1 de %2), como quando um programa de e-mail o compacta; o que ele continha além disso não foi lido</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>tem mais de %1 MiB, o limite para um e-mail ou formulário</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>não é uma mensagem de e-mail</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>a mensagem %1 tem mais de %2 MiB, o limite para um e-mail, e não é lida</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1: não se sabe ao certo onde começa ou termina: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está danificada: %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1, anexo de formulário %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1: %2; decodificado até onde foi possível</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1 não tem anexo de formulário</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>pertence a outro usuário (id de usuário %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>outros usuários podem gravar nele</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>os membros do seu grupo podem gravar nele</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>um valor vem antes da primeira chave</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>O arquivo de registro %1 está danificado na linha %2: %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>o texto não é UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>o arquivo não começa com REGEDIT4</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>uma linha de chave não termina com ]</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>a chave %1 não está em %2</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>a chave %1 tem um nome vazio</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>uma barra invertida entre aspas deve ser seguida de \ ou &quot;</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>um texto entre aspas não foi fechado</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texto inesperado após o valor</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>um nome de valor deve estar entre aspas, ou ser @</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>falta = após o nome do valor</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>dword: deve ser seguido de até 8 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>tipo de dados de valor desconhecido</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>hex( deve ser seguido de um tipo hexadecimal e ):</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>o valor continua após o fim do arquivo</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>uma lista hex deve conter bytes de dois dígitos hexadecimais</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>Não é possível ler o arquivo de registro %1: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao definir os dados de “%1”</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: não é possível criar a pasta</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>: aberto somente para leitura</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>O texto tem caracteres que %1 não consegue representar, como “%2”.

Salvar todo o texto como UTF-8?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Não é possível criar o arquivo %1 (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>O arquivo de registro %1 não é usado para tipos de arquivo (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>não é possível criar o link</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>não é possível alterar a linha de %1</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 não o aceitou: %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>A área de trabalho não aceitou a associação de %1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 não reconhece aqui os tipos de arquivo pelo nome (vê %2 como %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>o xdg-open, numa área de trabalho que trata de forma genérica, não consegue iniciar %1</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>; o formwren-decode decodifica arquivos de qualquer tamanho</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>é maior que %1 MiB, o limite para um arquivo mostrado na janela</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>o texto decodificado</translation>
    </message>
    <message>
        <source>it</source>
        <translation>o arquivo</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 tem mais de %2 linhas, o limite para um texto mostrado na janela</translation>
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
        <translation>Envios</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>Tabela CSV (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Pasta de trabalho do Excel (*.xlsx)|*.xlsx</translation>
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
        <translation>Texto em qualquer célula</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>Uma linha por envio de formulário</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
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
        <translation>Envios – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 de %n envio</numerusform>
            <numerusform>%1 de %n envios</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>, lendo…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>A leitura foi cancelada; a tabela contém o que foi lido até então.</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Não é possível criar o arquivo %1 (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>; %1 e-mails, %2 sem formulário, %3 recusados</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, %1 com avisos</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>Status da tabela</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado para %1</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>Linhas &amp;selecionadas</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>&amp;Toda a tabela</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>C&amp;odificação</translation>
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
        <translation>Memória insuficiente</translation>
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
        <translation>&amp;salvar como .txt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>limpar</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>Dados do formulário</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>Os campos decodificados do formulário, um por linha</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Logotipo do Formwren</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>Copyright © 2026 Os desenvolvedores do Formwren</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>Arquivos em espera</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>Caixa de &amp;correio ou pasta…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>&amp;Salvar como .txt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuração</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Informações</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>Arquivos de formulário (Postdata.att)|Postdata.att|Arquivos ATT (*.att)|*.att|todos os arquivos (*.*)|*.*|mensagens de e-mail (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>mensagem (*.txt)|*.txt|todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>caixas de correio, e-mails e formulários (*)|*|mensagens de e-mail (*.eml)|*.eml|arquivos ATT (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de rolagem vertical</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de rolagem horizontal</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>Menu do editor</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>Não é possível mostrar o envio escolhido (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>o envio escolhido</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>Não é possível decodificar o texto da janela (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>Carregando o texto...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>Salvando o texto…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>tem certeza?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Diagramando as páginas…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>Aguardando abertura: %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>O texto foi alterado. Substituí-lo por %1?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>O arquivo %1 está vazio</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>C&amp;odificação</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automática</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>O texto tem caracteres que %1 não consegue representar, como “%2”. Salve-o antes de mostrá-lo em outra codificação</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 é uma pasta. Abrir os e-mails e formulários nela como tabela?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>Abrir como &amp;tabela</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>Esta execução roda sozinha: não é possível usar %1 (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>O arquivo de configurações %1 não é usado (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>Visualização de impressão</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Visualização da página</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de rolagem vertical</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de rolagem horizontal</translation>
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
        <translation>configurar impressora</translation>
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
        <translation>Estado da página</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar impressora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>Nenhuma impressora disponível. Para imprimir em um arquivo PDF, escolha “configurar impressora” e ali “Imprimir para arquivo (PDF)”</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>Imprimindo as páginas…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazio</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Enviado para a impressora %1</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>Sobre o Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Ícone do Formwren</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Nome do produto:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Os desenvolvedores do Formwren</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentários:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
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
        <translation>Um visualizador de arquivos .att 
tão fácil que dispensa ajuda
Para mais informações, 
acesse
https://formwren.example.org/
https://formwren.example.org/guide/
ou
https://mirror.formwren.example.net/

ou escreva para:
support@formwren.example.org

Obrigado</translation>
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
        <translation>Configuração do Formwren</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>Associar</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>Desassociar</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>Tipo de arquivo .ATT</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Pronto!</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>nome de seção inválido</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>nome de chave inválido</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>o valor contém uma quebra de linha</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Não é possível gravar em %1 (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>tem mais de %1 MiB, muito mais do que um arquivo de configurações contém</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>Falha ao excluir a chave “%1”</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Falha ao obter os dados de “%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para “%1”</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>Memória insuficiente para criar uma nova página</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>Nenhuma das páginas escolhidas na configuração da impressora está entre as %1 páginas da visualização</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>a pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>não é possível criar a pasta de trabalho</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>uma planilha comporta no máximo %1 linhas abaixo do cabeçalho, e a tabela tem mais (CSV e JSON Lines aceitam qualquer número)</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>saída padrão</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n e-mail</numerusform>
            <numerusform>%n e-mails</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n envio</numerusform>
            <numerusform>%n envios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1, %n outro arquivo ignorado</numerusform>
            <numerusform>%1, %n outros arquivos ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1; %2: %3% de %4 MiB</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>lendo: %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>nenhum envio de formulário foi encontrado</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>um arquivo temporário</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>Tente &quot;formwren-decode --help&quot;.</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erro de leitura</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1: nenhum anexo de formulário foi encontrado</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv, --csv-raw e --json não podem ser combinados</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>--xlsx precisa do nome do arquivo da pasta de trabalho</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>--encoding precisa do nome de uma codificação que ele leia, como windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx não pode ser combinado com --csv, --csv-raw ou --json</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 de %n e-mail; %2 sem formulário, %3 recusados</numerusform>
            <numerusform>%1 de %n e-mails; %2 sem formulário, %3 recusados</numerusform>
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
        <translation>Uso: formwren-decode [--to-utf8] [--encoding NOME] [ARQUIVO...]
  ou: formwren-decode --csv|--csv-raw|--json ARQUIVO...
  ou: formwren-decode --xlsx PASTA ARQUIVO...
Decodifica dados de formulários da web enviados por e-mail (como
Postdata.att) em texto legível, um campo por linha, e os escreve na saída
padrão.

Sem ARQUIVO, ou quando ARQUIVO é -, lê a entrada padrão.

  As quebras de linha da entrada viram CR LF, como o visualizador carrega um
  arquivo; depois &quot;&amp;&quot; vira uma quebra de linha (CR LF), &quot;+&quot; um espaço, e
  &quot;%&quot; com dois dígitos hexadecimais o byte que eles indicam; todo o resto é
  copiado.
  Um ARQUIVO que é um e-mail ou um mbox dá seus anexos de formulário
  decodificados.

Com --csv, --json ou --xlsx, transforma cada envio nos ARQUIVOs (anexos de
formulário, e-mails, arquivos mbox, maildirs e pastas em qualquer
profundidade) em uma tabela com as colunas file, message, date, from,
subject, attachment, encoding, date_origin e depois field:NOME para cada
campo do formulário (field[2]:NOME para um segundo campo com o mesmo nome, e
assim por diante), escrita em UTF-8. Cada envio é lido em sua própria
codificação, decidida como com --to-utf8 (depois do campo _charset_, o
conjunto de caracteres da parte do e-mail), a menos que --encoding indique
uma para todos. As contagens de cada ARQUIVO (e-mails, envios, e-mails sem
formulário, o que foi recusado) vão para a saída de erro, assim como o
progresso de uma leitura longa em um terminal.

Uma célula CSV que começa com =, +, -, @, uma tabulação ou um CR recebe um &apos;
na frente, para que uma planilha a mostre como texto em vez de executá-la
como fórmula (qualquer pessoa pode digitar uma fórmula em um formulário
público da web).

  --csv          escreve os envios como uma tabela CSV, com as fórmulas
                 neutralizadas
  --csv-raw      o mesmo, cada célula exatamente como enviada
  --json         escreve os envios como JSON Lines, um objeto por envio com
                 seus campos como pares [nome, valor]
  --xlsx PASTA   escreve os envios como uma pasta de trabalho do Excel, os
                 campos como células de texto (nunca fórmulas), a data como
                 data; PASTA é substituída inteira ou não é tocada
  --to-utf8      converte o texto decodificado para UTF-8, a partir da
                 codificação que o visualizador decide: o campo _charset_ do
                 formulário, o conjunto de caracteres da parte do e-mail,
                 UTF-8 ou uma estimativa ponderada com a página de código da
                 localidade
  --encoding NOME  converte a partir da codificação NOME (windows-1251,
                 koi8-r, shift_jis, gbk, ...); implica --to-utf8; com uma
                 tabela, lê todos os envios nessa codificação
  -h, --help     mostra esta ajuda e sai
  -V, --version  mostra a versão e sai

Um e-mail ou formulário com mais de 256 MiB, ou um e-mail com mais de
100.000 linhas de cabeçalho ou 25.000 partes, é recusado; um mbox, maildir
ou pasta pode ter qualquer tamanho.

Status de saída: 0 quando cada entrada foi decodificada, 1 quando uma
entrada não pôde ser lida, como um diretório, ou foi recusada (as outras são
decodificadas mesmo assim), ou uma tabela não encontrou nenhum envio, 2 para
um erro de uso, 3 quando cada entrada foi lida, mas o base64 ou o
quoted-printable de um anexo de formulário estava danificado e foi
decodificado até onde foi possível (um aviso nomeia o arquivo, o e-mail e o
anexo).
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding: codificação desconhecida &quot;%1&quot;; conhecidas: %2</translation>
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
        <translation>Europeu ocidental</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europeu central</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>Europeu meridional</translation>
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
        <translation>Grego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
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
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
</context>
</TS>
