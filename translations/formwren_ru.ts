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
