<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Ошибка записи</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Не удаётся открыть файл %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>Не удаётся создать файл %1 (в тексте есть символы, которых нет в %2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Не удаётся создать файл %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>Параметру --table нужен хотя бы один почтовый ящик, maildir, папка или файл: formwren --table ПУТЬ...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>Параметру --table передан пустой путь</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Искомый текст</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Состояние поиска</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Найти ранее</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Поиск продолжен с начала</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Поиск продолжен с конца</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>«%1» снова найдено с начала</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>«%1» снова найдено с конца</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>«%1» не найдено</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>не удалось проверить связь %1: %2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>оно обрывается раньше своей последней части</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>его структура нарушена</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>у составной части нет разделителя</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>его части вложены слишком глубоко</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>у части нет ни заголовков, ни содержимого</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>его текст не в кодировке %1, как заявлено, и показан как отправлен</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>файл больше %1 МиБ, предела для почтового файла</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>частей больше предела в %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>строк заголовка больше предела в %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>не удаётся загрузить модуль чтения почты %1 (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>он принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>его могут изменять не только владелец</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>он собран для другой версии этой программы</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>модуль чтения почты не найден (%1: %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>в письме %1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>его нельзя прочитать как почтовое сообщение</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1, и не читается</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>в нём %1, и оно не читается</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>после первой строки не удаётся прочитать ни одного письма</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>оно начинается со строки «From » с нечитаемой датой</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>его Content-Length выходит за строку «From », с которой предположительно начинается следующее письмо</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>в его тексте есть строка, похожая на строку конверта «From », без заголовка после неё; оставлена как текст</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>в его тексте есть строка «From » с нечитаемой датой и заголовком после неё; оставлена как текст</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>base64 без дополнения в конце</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>дополнение base64 до конца</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>символы, которых нет в base64</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>лишний одиночный символ base64</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>«=» в quoted-printable, с которого не начинается экранирование</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Не удаётся открыть файл %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>недостаточно памяти, чтобы его прочитать</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>Чтение письма %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>Не удаётся прочитать письмо %1 (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>сообщение %1: %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>сообщение %1, </translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1вложение с формой %2%3: %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>В письме %1 нет вложения с формой</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>Письмо %1 повреждено в %2. Оно показано в том объёме, в каком удалось его декодировать.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>Номер страницы</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>Не удалось подготовить страницы для печати</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>Не удалось начать страницу %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>Не удаётся записать файл PDF %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 неполна</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>Для печати нужна библиотека CUPS, но её нельзя использовать: %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>Принтер «%1» отклонил задание печати: %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>Задание печати для «%1» %2: %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>не удалось начать</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>не удалось отправить</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>не принято</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>Принтер «%1» остановил задание печати</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>Принтер «%1» недоступен</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>Принтер «%1» не принимает задания</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>Принтер «%1» не может использовать эту бумагу</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>Принтер «%1» не смог напечатать страницу %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>Принтер «%1» не принял задание печати</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>пусто: нет данных формы</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>содержит двоичные данные, а не данные формы</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>сообщение %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>письмо</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>ссылка на папку, не просматривается</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>файл стал короче во время чтения (%1 из %2), как при сжатии почтовой программой; то, что было в нём дальше, не прочитано</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>файл больше %1 МиБ, предела для одного письма или формы</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>это не почтовое сообщение</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>сообщение %1 больше %2 МиБ, предела для одного письма, и не читается</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1: неясно, где начинается или заканчивается: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 повреждено: %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1, вложение с формой %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1: %2; декодировано, насколько возможно</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1: нет вложения с формой</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>принадлежит другому пользователю (идентификатор %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>другие пользователи могут в него писать</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>участники его группы могут в него писать</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>значение стоит перед первым ключом</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>Файл реестра %1 повреждён в строке %2: %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>файл не начинается с REGEDIT4</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>строка ключа не заканчивается на ]</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>ключ %1 не входит в %2</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>у ключа %1 пустое имя</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>за обратной косой чертой в кавычках должен идти \ или &quot;</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>текст в кавычках не закрыт</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>неожиданный текст после значения</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>имя значения должно быть в кавычках или быть @</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>после имени значения нет =</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>за dword: должно идти не более 8 шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>неизвестный вид данных значения</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>за hex( должны идти шестнадцатеричный вид и ):</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>значение продолжается за концом файла</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>список hex должен состоять из байтов по две шестнадцатеричные цифры</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>Не удаётся прочитать файл реестра %1: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось задать данные для «%1»</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: не удаётся создать папку</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>: открыт только для чтения</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>В тексте есть символы, которых нет в %1, например «%2».

Сохранить весь текст в UTF-8?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Не удаётся создать файл %1 (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>Файл реестра %1 не используется для типов файлов (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>не удаётся создать ссылку</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>не удаётся изменить строку %1</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 не принял его: %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>Рабочий стол не принял связь %1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 здесь не определяет типы файлов по именам (видит %2 как %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>xdg-open на рабочем столе, который он обслуживает в общем режиме, не может запустить %1</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>; formwren-decode декодирует файлы любого размера</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>он больше %1 МиБ — предела для файла, показываемого в окне</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>его декодированный текст</translation>
    </message>
    <message>
        <source>it</source>
        <translation>он</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 содержит больше %2 строк — предела для текста, показываемого в окне</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (символов: %1)</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>Отправки</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>Таблица CSV (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Книга Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Text in any cell</source>
        <translation>Текст в любой ячейке</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>Одна строка на отправку формы</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Экспорт…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>Отправки – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 из %n отправки</numerusform>
            <numerusform>%1 из %n отправок</numerusform>
            <numerusform>%1 из %n отправок</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>, идёт чтение…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>Чтение отменено; в таблице то, что успели прочитать.</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Не удаётся создать файл %1 (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>; писем: %1, без формы: %2, отклонено: %3</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, с предупреждениями: %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Очистить фильтр</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>Состояние таблицы</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Экспортировано в %1</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>&amp;Выделенные строки</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>Вся &amp;таблица</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Кодировка</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматически</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>открыть Postdata.att</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>открыть .txt</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>&amp;сохранить как .txt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>очистить</translation>
    </message>
    <message>
        <source>print</source>
        <translation>печать</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>Данные формы</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>Декодированные поля формы, по одному в строке</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Логотип Formwren</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>© 2026 Разработчики Formwren</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>Ожидающие файлы</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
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
        <translation>&amp;Почтовый ящик или папка…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>&amp;Сохранить как .txt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Настройка</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Сведения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>Файлы форм (Postdata.att)|Postdata.att|Файлы ATT (*.att)|*.att|все файлы (*.*)|*.*|почтовые сообщения (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>сообщение (*.txt)|*.txt|все файлы (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>почтовые ящики, письма и формы (*)|*|почтовые сообщения (*.eml)|*.eml|файлы ATT (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Вертикальная полоса прокрутки</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Горизонтальная полоса прокрутки</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>Меню редактора</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>Не удаётся показать выбранную отправку (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>выбранную отправку</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>Не удаётся декодировать текст в окне (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>Загрузка текста...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>Сохранение текста…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>вы уверены?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Вёрстка страниц…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>Ожидает открытия: %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>Текст изменён. Заменить его на %1?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>Файл %1 пуст</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Кодировка</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Автоматически</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>В тексте есть символы, которых нет в %1, например «%2». Сохраните его, прежде чем показывать в другой кодировке</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 — это папка. Открыть письма и формы из неё в виде таблицы?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>Открыть как &amp;таблицу</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>Этот запуск работает отдельно: нельзя использовать %1 (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>Файл настроек %1 не используется (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Просмотр страницы</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Вертикальная полоса прокрутки</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Горизонтальная полоса прокрутки</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>МАСШТАБ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>printer setup</source>
        <translation>настройка принтера</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Страница:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>Состояние страницы</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Настройка принтера</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>Нет доступного принтера. Чтобы напечатать в файл PDF, выберите «настройка принтера», а там — «Печать в файл (PDF)»</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>Печать страниц…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Напечатано в %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Отправлено на принтер %1</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>О программе Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Значок Formwren</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Название продукта:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Авторские права:</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Разработчики Formwren</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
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
        <translation>Просмотрщик файлов .att, 
понятный без всякой справки
Подробности можно узнать 
на сайтах
https://formwren.example.org/
https://formwren.example.org/guide/
или
https://mirror.formwren.example.net/

или напишите на адрес:
support@formwren.example.org

Спасибо</translation>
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
        <translation>Настройка Formwren</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>Отвязать</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>Тип файлов .ATT</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>недопустимое имя раздела</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>недопустимое имя ключа</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>значение содержит перевод строки</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Не удаётся записать в %1 (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>он больше %1 МиБ — намного больше, чем бывает файл настроек</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>Не удалось удалить ключ «%1»</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не удалось получить данные для «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>Недостаточно памяти для создания новой страницы</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>Ни одна из страниц, выбранных в настройке принтера, не входит в %1 страниц предварительного просмотра</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>книга: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>не удаётся создать книгу</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>лист вмещает не более %1 строк под заголовком, а в таблице их больше (CSV и JSON Lines принимают любое число)</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n письмо</numerusform>
            <numerusform>%n письма</numerusform>
            <numerusform>%n писем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n отправка</numerusform>
            <numerusform>%n отправки</numerusform>
            <numerusform>%n отправок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1, пропущен %n другой файл</numerusform>
            <numerusform>%1, пропущено %n других файла</numerusform>
            <numerusform>%1, пропущено %n других файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1; %2: %3% из %4 МиБ</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>чтение: %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>не найдено ни одной отправки формы</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>временный файл</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>Попробуйте «formwren-decode --help».</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>ошибка чтения</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1: вложение с формой не найдено</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv, --csv-raw и --json нельзя сочетать</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>для --xlsx нужно имя файла книги</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>для --encoding нужно имя поддерживаемой кодировки, например windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx нельзя сочетать с --csv, --csv-raw или --json</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 из %n письма; без формы: %2, отклонено: %3</numerusform>
            <numerusform>%1 из %n писем; без формы: %2, отклонено: %3</numerusform>
            <numerusform>%1 из %n писем; без формы: %2, отклонено: %3</numerusform>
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
        <translation>Использование: formwren-decode [--to-utf8] [--encoding ИМЯ] [ФАЙЛ...]
          или: formwren-decode --csv|--csv-raw|--json ФАЙЛ...
          или: formwren-decode --xlsx КНИГА ФАЙЛ...
Декодирует данные веб-форм, присланные по почте (например, Postdata.att), в
читаемый текст, одно поле в строке, и пишет его в стандартный вывод.

Без ФАЙЛА, или когда ФАЙЛ — это -, читает стандартный ввод.

  Переводы строк входных данных становятся CR LF, как при загрузке файла в
  просмотрщик; затем &quot;&amp;&quot; становится переводом строки (CR LF), &quot;+&quot; —
  пробелом, а &quot;%&quot; с двумя шестнадцатеричными цифрами — байтом, который они
  обозначают; всё остальное копируется.
  ФАЙЛ, который является письмом или mbox, даёт свои вложения с формой в
  декодированном виде.

С --csv, --json или --xlsx каждая отправка в ФАЙЛАХ (вложения с формой,
письма, файлы mbox, каталоги maildir и папки любой глубины) становится
строкой одной таблицы со столбцами file, message, date, from, subject,
attachment, encoding, date_origin, а затем field:ИМЯ для каждого поля формы
(field[2]:ИМЯ для второго поля с тем же именем и так далее), записанной в
UTF-8. Каждая отправка читается в своей кодировке, определяемой как при
--to-utf8 (после поля _charset_ — кодировка части письма), если только
--encoding не задаёт одну для всех. Счётчики каждого ФАЙЛА (письма,
отправки, письма без формы, отклонённое) выводятся в стандартный поток
ошибок, как и ход долгого чтения на терминале.

Ячейка CSV, начинающаяся с =, +, -, @, табуляции или CR, получает в начале
&apos;, чтобы электронная таблица показала её как текст, а не выполнила как
формулу (любой может ввести формулу в публичную веб-форму).

  --csv          записать отправки одной таблицей CSV, обезвредив формулы
  --csv-raw      то же, каждая ячейка в точности как отправлена
  --json         записать отправки как JSON Lines, один объект на отправку,
                 с полями в виде пар [имя, значение]
  --xlsx КНИГА   записать отправки в книгу Excel, поля — текстовыми
                 ячейками (никогда не формулами), дату — датой;
                 КНИГА заменяется целиком или не меняется вовсе
  --to-utf8      перевести декодированный текст в UTF-8 из кодировки,
                 которую выбирает просмотрщик: поле _charset_ формы,
                 кодировка части письма, UTF-8 или догадка с учётом кодовой
                 страницы локали
  --encoding ИМЯ  переводить из кодировки ИМЯ (windows-1251, koi8-r,
                 shift_jis, gbk, ...); включает --to-utf8; с таблицей
                 читать в этой кодировке каждую отправку
  -h, --help     показать эту справку и выйти
  -V, --version  показать версию и выйти

Письмо или форма больше 256 МиБ, а также письмо с более чем 100 000 строк
заголовка или 25 000 частей отклоняются; mbox, maildir или папка могут быть
любого размера.

Код возврата: 0, если все входные данные декодированы; 1, если какой-то
вход не удалось прочитать (например, каталог) или он был отклонён
(остальные всё равно декодируются), или таблица не нашла ни одной отправки;
2 при ошибке использования; 3, если все входы прочитаны, но base64 или
quoted-printable вложения с формой был повреждён и декодирован, насколько
возможно (предупреждение называет файл, письмо и вложение).
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding: неизвестная кодировка «%1»; известные: %2</translation>
    </message>
</context>
<context>
    <name>textcodec</name>
    <message>
        <source>Unicode</source>
        <translation>Юникод</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Западноевропейские</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Центральноевропейские</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>Южноевропейские</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Скандинавские</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтийские</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческие</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкие</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабские</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамские</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайские</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японские</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Китайские упрощённые</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Китайские традиционные</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейские</translation>
    </message>
</context>
</TS>
