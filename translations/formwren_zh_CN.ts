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
