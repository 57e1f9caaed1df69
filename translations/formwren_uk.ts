<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Помилка запису</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Не вдається відкрити файл %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>Не вдається створити файл %1 (у тексті є символи, яких немає в %2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Не вдається створити файл %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>Параметру --table потрібна принаймні одна поштова скринька, maildir, тека або файл: formwren --table ШЛЯХ...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>Параметру --table передано порожній шлях</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Знайти:</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Текст для пошуку</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Враховувати регістр</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Стан пошуку</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Знайти далі</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Знайти раніше</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Пошук продовжено з початку</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Пошук продовжено з кінця</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>«%1» знову знайдено з початку</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>«%1» знову знайдено з кінця</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>«%1» не знайдено</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>не вдалося перевірити зв’язок %1: %2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>воно обривається раніше за свою останню частину</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>його структуру порушено</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>у складеної частини немає роздільника</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>його частини вкладено надто глибоко</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>у частини немає ні заголовків, ні вмісту</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>його текст не в кодуванні %1, як заявлено, і показаний як надіслано</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>файл більший за %1 МіБ, межу для поштового файлу</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>частин більше за межу в %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>рядків заголовка більше за межу в %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>не вдається завантажити модуль читання пошти %1 (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>він належить іншому користувачеві</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>його можуть змінювати не лише власник</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>його зібрано для іншої версії цієї програми</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>модуль читання пошти не знайдено (%1: %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>у листі %1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>його не можна прочитати як поштове повідомлення</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1, і не читається</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>у ньому %1, і воно не читається</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>після першого рядка не вдається прочитати жодного листа</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>воно починається з рядка «From » з нечитабельною датою</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>його Content-Length виходить за рядок «From », з якого імовірно починається наступний лист</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>у його тексті є рядок, схожий на рядок конверта «From », без заголовка після нього; залишено як текст</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>у його тексті є рядок «From » з нечитабельною датою і заголовком після нього; залишено як текст</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>base64 без доповнення в кінці</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>доповнення base64 до кінця</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>символи, яких немає в base64</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>зайвий одиночний символ base64</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>«=» у quoted-printable, з якого не починається екранування</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Не вдається відкрити файл %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>недостатньо пам’яті, щоб його прочитати</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>Читання листа %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>Не вдається прочитати лист %1 (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>повідомлення %1: %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>повідомлення %1, </translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1вкладення з формою %2%3: %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>У листі %1 немає вкладення з формою</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>Лист %1 пошкоджено в %2. Його показано в тому обсязі, у якому вдалося декодувати.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>Номер сторінки</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Сторінки</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>Не вдалося підготувати сторінки для друку</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>Не вдалося почати сторінку %1</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>Не вдається записати файл PDF %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 неповна</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>Для друку потрібна бібліотека CUPS, але її не можна використати: %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>Принтер «%1» відхилив завдання друку: %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>Завдання друку для «%1» %2: %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>не вдалося почати</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>не вдалося надіслати</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>не прийнято</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>Принтер «%1» зупинив завдання друку</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>Принтер «%1» недоступний</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>Принтер «%1» не приймає завдання</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>Принтер «%1» не може використати цей папір</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>Принтер «%1» не зміг надрукувати сторінку %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>Принтер «%1» не прийняв завдання друку</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>порожньо: немає даних форми</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>містить двійкові дані, а не дані форми</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>повідомлення %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>повідомлення</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>посилання на теку, не переглядається</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>файл став коротшим під час читання (%1 з %2), як під час стискання поштовою програмою; те, що в ньому було далі, не прочитано</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>файл більший за %1 МіБ, межу для одного листа або форми</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>це не поштове повідомлення</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>повідомлення %1 більше за %2 МіБ, межу для одного листа, і не читається</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1: неясно, де починається чи закінчується: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 пошкоджено: %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1, вкладення з формою %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1: %2; декодовано, наскільки можливо</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1: немає вкладення з формою</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>належить іншому користувачеві (ідентифікатор %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>інші користувачі можуть у нього писати</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>учасники його групи можуть у нього писати</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>значення стоїть перед першим ключем</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>Файл реєстру %1 пошкоджено в рядку %2: %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>файл не починається з REGEDIT4</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>рядок ключа не закінчується на ]</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>ключ %1 не входить до %2</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>ключ %1 має порожнє ім’я</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>після зворотної скісної риски в лапках має йти \ або &quot;</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>текст у лапках не закрито</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>неочікуваний текст після значення</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>ім’я значення має бути в лапках або бути @</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>після імені значення немає =</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>після dword: має йти не більше 8 шістнадцяткових цифр</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>невідомий вид даних значення</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>після hex( мають іти шістнадцятковий вид і ):</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>значення продовжується за кінцем файлу</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>список hex має складатися з байтів по дві шістнадцяткові цифри</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>Не вдається прочитати файл реєстру %1: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не вдалося задати дані для «%1»</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: не вдається створити теку</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>: відкрито лише для читання</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>У тексті є символи, яких немає в %1, наприклад «%2».

Зберегти весь текст у UTF-8?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Не вдається створити файл %1 (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>Файл реєстру %1 не використовується для типів файлів (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>не вдається створити посилання</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>не вдається змінити рядок %1</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 не прийняв його: %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>Робоче середовище не прийняло зв’язок %1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 тут не визначає типи файлів за іменами (бачить %2 як %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>xdg-open у робочому середовищі, яке він обслуговує в загальному режимі, не може запустити %1</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>; formwren-decode декодує файли будь-якого розміру</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>він більший за %1 МіБ — межу для файлу, що показується у вікні</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>його декодований текст</translation>
    </message>
    <message>
        <source>it</source>
        <translation>він</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 містить понад %2 рядків — межу для тексту, що показується у вікні</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (символів: %1)</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>Надсилання</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>Таблиця CSV (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Книга Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фільтр:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Text in any cell</source>
        <translation>Текст у будь-якій клітинці</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>Один рядок на надсилання форми</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Читання</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Експорт…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>Надсилання – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 з %n надсилання</numerusform>
            <numerusform>%1 з %n надсилань</numerusform>
            <numerusform>%1 з %n надсилань</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>, триває читання…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>Читання скасовано; у таблиці те, що встигли прочитати.</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Не вдається створити файл %1 (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>; листів: %1, без форми: %2, відхилено: %3</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, з попередженнями: %1</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… і ще %1</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Очистити фільтр</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>Стан таблиці</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Експортовано до %1</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>&amp;Вибрані рядки</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>&amp;Уся таблиця</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Кодування</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Автоматично</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам’яті</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>відкрити Postdata.att</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>відкрити .txt</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>&amp;зберегти як .txt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>очистити</translation>
    </message>
    <message>
        <source>print</source>
        <translation>друк</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>Дані форми</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>Декодовані поля форми, по одному в рядку</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Логотип Formwren</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>© 2026 Розробники Formwren</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>Файли в черзі</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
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
        <translation>&amp;Поштова скринька або тека…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>&amp;Зберегти як .txt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Відомості</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>Файли форм (Postdata.att)|Postdata.att|Файли ATT (*.att)|*.att|усі файли (*.*)|*.*|поштові повідомлення (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>повідомлення (*.txt)|*.txt|усі файли (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>поштові скриньки, листи та форми (*)|*|поштові повідомлення (*.eml)|*.eml|файли ATT (*.att)|*.att</translation>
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
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Вертикальна смуга прокрутки</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Горизонтальна смуга прокрутки</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>Меню редактора</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>Не вдається показати вибране надсилання (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>вибране надсилання</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>Не вдається декодувати текст у вікні (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>Завантаження тексту...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>Збереження тексту…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>ви впевнені?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Верстання сторінок…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>Очікує відкриття: %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>Текст змінено. Замінити його на %1?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>Файл %1 порожній</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>&amp;Кодування</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Автоматично</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>У тексті є символи, яких немає в %1, наприклад «%2». Збережіть його, перш ніж показувати в іншому кодуванні</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Збережено до %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 — це тека. Відкрити листи й форми з неї як таблицю?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>Відкрити як &amp;таблицю</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>Цей запуск працює окремо: не можна використати %1 (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>Файл налаштувань %1 не використовується (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Перегляд сторінки</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Вертикальна смуга прокрутки</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Горизонтальна смуга прокрутки</translation>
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
        <translation>налаштування принтера</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Сторінка:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Сторінка</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>Стан сторінки</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Налаштування принтера</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>Немає доступного принтера. Щоб надрукувати у файл PDF, виберіть «налаштування принтера», а там — «Друкувати в файл (PDF)»</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>Друк сторінок…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Порожньо</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Надруковано в %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Надіслано на принтер %1</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>Про Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Значок Formwren</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Назва продукту:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версія:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Авторські права:</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Розробники Formwren</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Коментарі:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Коментарі</translation>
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
        <translation>Переглядач файлів .att, 
зрозумілий без жодної довідки
Подробиці можна дізнатися 
на сайтах
https://formwren.example.org/
https://formwren.example.org/guide/
або
https://mirror.formwren.example.net/

або напишіть на адресу:
support@formwren.example.org

Дякуємо</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Formwren Setup</source>
        <translation>Налаштування Formwren</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>Пов’язати</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>Від’єднати</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>Тип файлів .ATT</translation>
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
        <translation>неприпустиме ім’я розділу</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>неприпустиме ім’я ключа</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>значення містить розрив рядка</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Не вдається записати в %1 (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>він більший за %1 МиБ — набагато більше, ніж буває файл налаштувань</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>Не вдалося видалити ключ «%1»</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не вдалося отримати дані для «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Неприпустимий тип даних для «%1»</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>Недостатньо пам’яті для створення нової сторінки</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>Жодна зі сторінок, вибраних у налаштуваннях принтера, не входить до %1 сторінок попереднього перегляду</translation>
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
        <translation>не вдається створити книгу</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>аркуш вміщує не більше %1 рядків під заголовком, а в таблиці їх більше (CSV і JSON Lines приймають будь-яку кількість)</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>стандартний вивід</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n лист</numerusform>
            <numerusform>%n листи</numerusform>
            <numerusform>%n листів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n надсилання</numerusform>
            <numerusform>%n надсилання</numerusform>
            <numerusform>%n надсилань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1, пропущено %n інший файл</numerusform>
            <numerusform>%1, пропущено %n інші файли</numerusform>
            <numerusform>%1, пропущено %n інших файлів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1; %2: %3% з %4 МіБ</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>читання: %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>не знайдено жодного надсилання форми</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>тимчасовий файл</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартний ввід</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>Спробуйте «formwren-decode --help».</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>помилка читання</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1: вкладення з формою не знайдено</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv, --csv-raw і --json не можна поєднувати</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>для --xlsx потрібна назва файлу книги</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>для --encoding потрібна назва підтримуваного кодування, наприклад windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx не можна поєднувати з --csv, --csv-raw або --json</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 з %n листа; без форми: %2, відхилено: %3</numerusform>
            <numerusform>%1 з %n листів; без форми: %2, відхилено: %3</numerusform>
            <numerusform>%1 з %n листів; без форми: %2, відхилено: %3</numerusform>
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
        <translation>Використання: formwren-decode [--to-utf8] [--encoding НАЗВА] [ФАЙЛ...]
          або: formwren-decode --csv|--csv-raw|--json ФАЙЛ...
          або: formwren-decode --xlsx КНИГА ФАЙЛ...
Декодує дані вебформ, надіслані поштою (наприклад, Postdata.att), у
читабельний текст, одне поле в рядку, і пише його у стандартний вивід.

Без ФАЙЛУ, або коли ФАЙЛ — це -, читає стандартний ввід.

  Розриви рядків вхідних даних стають CR LF, як під час завантаження файлу
  в переглядач; потім &quot;&amp;&quot; стає розривом рядка (CR LF), &quot;+&quot; — пробілом, а
  &quot;%&quot; з двома шістнадцятковими цифрами — байтом, який вони позначають; усе
  інше копіюється.
  ФАЙЛ, що є листом або mbox, дає свої вкладення з формою в декодованому
  вигляді.

З --csv, --json або --xlsx кожне надсилання у ФАЙЛАХ (вкладення з формою,
листи, файли mbox, каталоги maildir і теки будь-якої глибини) стає рядком
однієї таблиці зі стовпцями file, message, date, from, subject, attachment,
encoding, date_origin, а потім field:НАЗВА для кожного поля форми
(field[2]:НАЗВА для другого поля з тією ж назвою і так далі), записаної в
UTF-8. Кожне надсилання читається у власному кодуванні, визначеному, як із
--to-utf8 (після поля _charset_ — кодування частини листа), якщо тільки
--encoding не задає одне для всіх. Лічильники кожного ФАЙЛУ (листи,
надсилання, листи без форми, відхилене) виводяться у стандартний потік
помилок, як і поступ довгого читання в терміналі.

Комірка CSV, що починається з =, +, -, @, табуляції або CR, отримує на
початку &apos;, щоб електронна таблиця показала її як текст, а не виконала як
формулу (будь-хто може ввести формулу в публічну вебформу).

  --csv          записати надсилання однією таблицею CSV, знешкодивши
                 формули
  --csv-raw      те саме, кожна комірка точно так, як надіслано
  --json         записати надсилання як JSON Lines, один об&apos;єкт на
                 надсилання, з полями як пари [назва, значення]
  --xlsx КНИГА   записати надсилання в книгу Excel, поля — текстовими
                 комірками (ніколи не формулами), дату — датою;
                 КНИГА замінюється повністю або не змінюється зовсім
  --to-utf8      перетворити декодований текст на UTF-8 з кодування, яке
                 вибирає переглядач: поле _charset_ форми, кодування
                 частини листа, UTF-8 або припущення з урахуванням кодової
                 сторінки локалі
  --encoding НАЗВА  перетворювати з кодування НАЗВА (windows-1251, koi8-r,
                 shift_jis, gbk, ...); вмикає --to-utf8; з таблицею
                 читати в цьому кодуванні кожне надсилання
  -h, --help     показати цю довідку і вийти
  -V, --version  показати версію і вийти

Лист або форма понад 256 МіБ, а також лист із понад 100 000 рядків
заголовка або 25 000 частин відхиляються; mbox, maildir або тека можуть
бути будь-якого розміру.

Код виходу: 0, якщо всі вхідні дані декодовано; 1, якщо якийсь вхід не
вдалося прочитати (наприклад, каталог) або його відхилено (решту все одно
декодовано), або таблиця не знайшла жодного надсилання; 2 у разі помилки
використання; 3, якщо всі входи прочитано, але base64 або quoted-printable
вкладення з формою було пошкоджено і декодовано, наскільки можливо
(попередження називає файл, лист і вкладення).
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding: невідоме кодування «%1»; відомі: %2</translation>
    </message>
</context>
<context>
    <name>textcodec</name>
    <message>
        <source>Unicode</source>
        <translation>Юнікод</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Західноєвропейські</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Центральноєвропейські</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>Південноєвропейські</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Скандинавські</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтійські</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кирилиця</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грецькі</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецькі</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабські</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>В’єтнамські</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайські</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японські</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Китайські спрощені</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Китайські традиційні</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейські</translation>
    </message>
</context>
</TS>
