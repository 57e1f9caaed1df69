<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>写入错误</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>无法打开文件 %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>无法创建文件 %1 (文本中有 %2 无法表示的字符)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>无法创建文件 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>选项 --table 至少需要一个邮箱、maildir、文件夹或文件：formwren --table 路径...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>选项 --table 收到了空路径</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>查找(&amp;N)：</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>要查找的文本</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>区分大小写(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一个(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>查找状态</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>已从开头继续</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>已从末尾继续</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>已从开头再次找到“%1”</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>已从末尾再次找到“%1”</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>未找到“%1”</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>无法检查 %1 的关联：%2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>在最后一个部分结束之前就结束了</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>结构已损坏</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>多部分没有边界</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>各部分嵌套过深</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>某个部分既没有头部也没有内容</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>其文本并非声明的 %1，按发送时的原样显示</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>超过邮件文件的上限 %1 MiB</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>部分数超过上限 %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>头部行数超过上限 %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>无法加载邮件读取模块 %1（%2）</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>除所有者外的其他用户可以修改它</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>它是为本程序的其他版本构建的</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>找不到邮件读取模块（%1：%2）</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>邮件的%1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>无法作为邮件读取</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1，未读取</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>%1，未读取</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>第一行之后无法读取任何邮件</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>它始于一个日期无法读取的“From ”行</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>其 Content-Length 超出了被视为下一封邮件开始的“From ”行</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>其正文中有一行类似信封“From ”行但后面没有头部，已作为正文保留</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>其正文中有一个日期无法读取且后面有头部的“From ”行，已作为正文保留</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>末尾缺少填充的 base64</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>末尾之前出现的 base64 填充</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>不属于 base64 的字符</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>多出的单个 base64 字符</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>不开始任何转义的 quoted-printable “=”</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>无法打开文件 %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>内存不足，无法读取</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>正在读取邮件 %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>无法读取邮件 %1 (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>第 %1 封邮件：%2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>第 %1 封邮件，</translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1表单附件 %2%3：%4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>邮件 %1 没有表单附件</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>邮件 %1 在 %2 中已损坏。已显示能够解码的部分。</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>无法准备要打印的页面</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>无法开始第 %1 页</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>无法写入 PDF 文件 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 不完整</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>打印需要 CUPS 库，但无法使用它：%1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>打印机“%1”拒绝了打印作业：%2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>“%1”的打印作业%2：%3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>无法开始</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>无法发送</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>未被接受</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>打印机“%1”停止了打印作业</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>打印机“%1”不可用</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>打印机“%1”不接受作业</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>打印机“%1”无法使用此纸张</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>打印机“%1”在第 %2 页出错</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>打印机“%1”未接收打印作业</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>为空：没有表单数据</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>包含二进制数据，而非表单数据</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>第 %1 封邮件</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>指向文件夹的链接，未跟随</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>读取期间文件变短了（%2 中的 %1），就像邮件程序压缩它时那样；之后的内容未读取</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>超过单封邮件或单个表单的上限 %1 MiB</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>不是邮件</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>第 %1 封邮件超过单封邮件的上限 %2 MiB，未读取</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1：起止位置存疑：%2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 已损坏：%2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1，表单附件 %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1：%2；已尽可能解码</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1 没有表单附件</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>属于其他用户 (用户 ID %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>其他用户可以写入</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>其所属组的成员可以写入</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>值出现在第一个键之前</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>注册表文件 %1 第 %2 行已损坏：%3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>文本不是 UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>文件不是以 REGEDIT4 开头</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>键行不以 ] 结尾</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>键 %1 不在 %2 中</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>键 %1 的名称为空</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>引号中的反斜杠后面必须是 \ 或 &quot;</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>引号中的文本未闭合</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>值后面有意外的文本</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>值名称必须加引号，或为 @</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>值名称后缺少 =</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>dword: 后面必须是最多 8 位十六进制数字</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>未知的值数据类型</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>hex( 后面必须是十六进制类型和 ):</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>值延续到了文件末尾之后</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>hex 列表必须由两位十六进制数字的字节组成</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>无法读取注册表文件 %1：%2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法设置“%1”的数据</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1：无法创建文件夹</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>：以只读方式打开</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>文本中有 %1 无法表示的字符，例如“%2”。

要将整个文本保存为 UTF-8 吗？</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>无法创建文件 %1 (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>注册表文件 %1 未用于文件类型 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>无法创建链接</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>无法更改 %1 的行</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 未接受：%2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>桌面未接受 %1 的关联 (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 在此不按名称识别文件类型 (它将 %2 视为 %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>在 xdg-open 以通用方式处理的桌面上，它无法启动 %1</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>；formwren-decode 可以解码任意大小的文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>文件大于 %1 MiB，超出了窗口中显示文件的上限</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>解码后的文本</translation>
    </message>
    <message>
        <source>it</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 超过 %2 行，超出了窗口中显示文本的上限</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>…（%1 个字符）</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>CSV 表格 (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel 工作簿 (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>筛选(&amp;F)：</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Text in any cell</source>
        <translation>任意单元格中的文本</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>每次表单提交一行</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>导出(&amp;E)…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>提交 – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 / %n 个提交</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>，正在读取…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>读取已取消；表格中是此前已读取的内容。</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>无法创建文件 %1 (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>；邮件 %1 封，无表单 %2 封，已拒绝 %3 个</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>，有警告 %1 个</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…另有 %1 条</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>表格状态</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>已导出到 %1</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>选定的行(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>整个表格(&amp;W)</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>编码(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>自动(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>打开 Postdata.att</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>打开 .txt</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>另存为 .txt(&amp;S)</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>表单数据</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>解码后的表单字段，每行一个</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Formwren 标志</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>版权所有 © 2026 Formwren 开发者</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>等待中的文件</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Post&amp;data</source>
        <translation>Postdata(&amp;D)</translation>
    </message>
    <message>
        <source>.tx&amp;t</source>
        <translation>.txt(&amp;T)</translation>
    </message>
    <message>
        <source>Mail&amp;box or folder…</source>
        <translation>邮箱或文件夹(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>另存为 .txt(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>信息(&amp;I)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>表单文件 (Postdata.att)|Postdata.att|ATT 文件 (*.att)|*.att|所有文件 (*.*)|*.*|邮件 (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>消息 (*.txt)|*.txt|所有文件 (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>邮箱、邮件和表单 (*)|*|邮件 (*.eml)|*.eml|ATT 文件 (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直滚动条</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平滚动条</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>编辑器菜单</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>无法显示所选的提交 (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>所选的提交</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>无法解码窗口中的文本 (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>正在加载文本...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>正在保存文本…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>正在排版页面…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>等待打开：%1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>文本已更改。要用 %1 替换吗？</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>文件 %1 为空</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>编码(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>自动(&amp;A)</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>文本中有 %1 无法表示的字符，例如“%2”。请先保存，再以其他编码显示</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 是一个文件夹。要将其中的邮件和表单作为表格打开吗?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>作为表格打开(&amp;T)</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>此次启动单独运行:无法使用 %1 (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>未使用设置文件 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>页面预览</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直滚动条</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平滚动条</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>printer setup</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>页：</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>页面状态</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>没有可用的打印机。要打印到 PDF 文件，请选择“打印机设置”，然后在其中选择“打印到文件(PDF)”</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>正在打印页面…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>已打印到 %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>已发送到打印机 %1</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>关于 Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Formwren 图标</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>产品名称：</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>版权：</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Formwren 开发者</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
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
        <translation>这是一个 .att 文件查看器，
简单易用，无需帮助
如需更多信息，
请访问
https://formwren.example.org/
https://formwren.example.org/guide/
或
https://mirror.formwren.example.net/

或发送电子邮件至：
support@formwren.example.org

谢谢</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Formwren Setup</source>
        <translation>Formwren 设置</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>关联</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>取消关联</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>.ATT 文件类型</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完成！</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>节名称无效</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>键名称无效</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>值中包含换行符</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>无法写入 %1 (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>它大于 %1 MiB,远超设置文件应有的大小</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>无法删除键“%1”</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>无法获取“%1”的数据</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1”的数据类型无效</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>内存不足，无法创建新页面</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>在打印机设置中选择的页面都不在预览的 %1 页之中</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>工作簿：%1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>无法创建工作簿</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>一个工作表在表头之下最多容纳 %1 行，而表格的行数更多（CSV 和 JSON Lines 不限行数）</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n 封邮件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n 个提交</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1，跳过其他文件 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1；%2：%4 MiB 中的 %3%</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>正在读取：%1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>未找到任何表单提交</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>请尝试执行“formwren-decode --help”。</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>读取错误</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1：未找到表单附件</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv、--csv-raw 和 --json 不能同时使用</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>--xlsx 需要工作簿的文件名</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>--encoding 需要一个可读取的编码名称，例如 windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx 不能与 --csv、--csv-raw 或 --json 同时使用</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1，来自 %n 封邮件；无表单 %2 个，已拒绝 %3 个</numerusform>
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
        <translation>用法：formwren-decode [--to-utf8] [--encoding 名称] [文件...]
  或：formwren-decode --csv|--csv-raw|--json 文件...
  或：formwren-decode --xlsx 工作簿 文件...
将通过邮件发送的网页表单数据（例如 Postdata.att）解码为可读文本，每行一个字段，
并写到标准输出。

没有文件，或文件为 - 时，读取标准输入。

  输入的换行符会像查看器加载文件时那样变为 CR LF；然后 &quot;&amp;&quot; 变为换行（CR LF），
  &quot;+&quot; 变为空格，&quot;%&quot; 加两位十六进制数字变为它们所表示的字节；其余内容原样复制。
  邮件或 mbox 文件会输出其中解码后的表单附件。

使用 --csv、--json 或 --xlsx 时，将文件（表单附件、邮件、mbox 文件、maildir 以及
任意深度的文件夹）中的每个提交合成一个表格，列为 file、message、date、from、
subject、attachment、encoding、date_origin，然后每个表单字段一列 field:名称
（同名的第二个字段为 field[2]:名称，依此类推），以 UTF-8 写出。每个提交按其自身
的编码读取，编码的决定方式与 --to-utf8 相同（在 _charset_ 字段之后是邮件部分的
字符集），除非 --encoding 为所有提交指定一个编码。每个文件的计数（邮件、提交、
没有表单的邮件、被拒绝的内容）写到标准错误输出；在终端上，长时间读取的进度也
写到那里。

以 =、+、-、@、制表符或 CR 开头的 CSV 单元格前会加上 &apos;，这样电子表格会把它作为
文本显示，而不会当作公式执行（任何人都能在公开的网页表单中输入公式）。

  --csv          将提交写成一个 CSV 表格，公式已被解除
  --csv-raw      同上，但每个单元格与提交时完全一致
  --json         将提交写成 JSON Lines，每个提交一个对象，字段为 [名称, 值] 对
  --xlsx 工作簿  将提交写成 Excel 工作簿，字段为文本单元格（从不为公式），
                 日期为日期；工作簿要么整个被替换，要么完全不变
  --to-utf8      将解码后的文本转换为 UTF-8，源编码按查看器的规则决定：表单的
                 _charset_ 字段、邮件部分的字符集、UTF-8，或结合区域设置
                 代码页的推测
  --encoding 名称  从编码“名称”（windows-1251、koi8-r、shift_jis、gbk 等）
                 转换；隐含 --to-utf8；用于表格时，其中每个提交都以该编码读取
  -h, --help     显示此帮助并退出
  -V, --version  显示版本并退出

超过 256 MiB 的邮件或表单，或头部行数超过 100,000 行、部分数超过 25,000 个的
邮件会被拒绝；mbox、maildir 或文件夹可以是任意大小。

退出状态：所有输入都已解码时为 0；有输入无法读取（例如目录）或被拒绝（其他输入
仍会解码），或表格中一个提交也没有找到时为 1；用法错误为 2；所有输入都已读取，
但某个表单附件的 base64 或 quoted-printable 已损坏并尽可能地解码时为 3（警告会
指出文件、邮件和附件）。
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding：未知编码“%1”；已知编码：%2</translation>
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
        <translation>西欧</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>中欧</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>南欧</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>北欧</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>波罗的海语言</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>西里尔文</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
</context>
</TS>
