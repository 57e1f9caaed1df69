<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>書き込みエラー</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>ファイル %1 を開けません (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>ファイル %1 を作成できません (テキストに %2 で表せない文字があります)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>ファイル %1 を作成できません (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>--table オプションには、メールボックス、maildir、フォルダー、ファイルのいずれかが 1 つ以上必要です: formwren --table パス...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>--table オプションに空のパスが指定されました</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>検索(&amp;N):</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>検索するテキスト</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>大文字と小文字を区別(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>検索の状態</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>先頭から続けました</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>末尾から続けました</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>先頭から「%1」が再び見つかりました</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>末尾から「%1」が再び見つかりました</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>「%1」が見つかりません</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>%1 の関連付けを確認できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>最後のパートより前で終わっています</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>構造が壊れています</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>マルチパートに境界がありません</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>パートの入れ子が深すぎます</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>ヘッダーも内容もないパートがあります</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>テキストが宣言どおりの %1 ではないため、送信されたとおりに表示します</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>メールファイルの上限 %1 MiB を超えています</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>パートが上限の %1 を超えています</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>ヘッダー行が上限の %1 を超えています</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>メール読み込みモジュール %1 を読み込めません (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ほかのユーザーが所有しています</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>所有者以外のユーザーが変更できます</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>このプログラムの別のバージョン用にビルドされています</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>メール読み込みモジュールが見つかりません (%1: %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>メールの%1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>メールのメッセージとして読み込めません</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1。読み込みません</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>%1。読み込みません</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>最初の行の後にメールのメッセージを読み込めません</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>日付を読めない &quot;From &quot; 行から始まっています</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>Content-Length が、次のメールの始まりとみなした &quot;From &quot; 行を越えています</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>本文に、後ろにヘッダーのない、封筒の &quot;From &quot; 行のような行があります (本文として扱います)</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>本文に、日付を読めず後ろにヘッダーがある &quot;From &quot; 行があります (本文として扱います)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>末尾のパディングがない base64</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>末尾より前の base64 のパディング</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>base64 ではない文字</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>余った 1 文字の base64</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>エスケープを始めない quoted-printable の &quot;=&quot;</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>ファイル %1 を開けません (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>読み込むためのメモリが不足しています</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>メール %1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>メール %1 を読み込めません (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>メッセージ %1: %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>メッセージ %1、</translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1フォームの添付ファイル %2%3: %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>メール %1 にはフォームの添付ファイルがありません</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>メール %1 は %2 が破損しています。デコードできた範囲で表示しています。</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>印刷するページを準備できませんでした</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>ページ %1 を開始できませんでした</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>PDF ファイル %1 を書き込めません (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 が不完全です</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>印刷には CUPS ライブラリが必要ですが、使用できません: %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>プリンター「%1」が印刷ジョブを拒否しました: %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>「%1」の印刷ジョブは%2: %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>開始できませんでした</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>送信できませんでした</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>受け付けられませんでした</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>プリンター「%1」が印刷ジョブを停止しました</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>プリンター「%1」は使用できません</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>プリンター「%1」はジョブを受け付けていません</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>プリンター「%1」はこの用紙を使用できません</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>プリンター「%1」はページ %2 で失敗しました</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>プリンター「%1」が印刷ジョブを受け取りませんでした</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>空です。フォームのデータがありません</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>フォームのデータではなくバイナリデータです</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>メッセージ %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>フォルダーへのリンクのため、たどりません</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>読み込み中に短くなりました (%2 中 %1)。メールソフトが圧縮したときのようです。それ以降の内容は読み込まれていません</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>1 通のメールまたはフォームの上限 %1 MiB を超えています</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>メールのメッセージではありません</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>メッセージ %1 は 1 通のメールの上限 %2 MiB を超えているため、読み込みません</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1: 始まりまたは終わりの位置が不確かです: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 は壊れています: %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1、フォームの添付ファイル %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1: %2。できるところまでデコードしました</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1 にはフォームの添付ファイルがありません</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>別のユーザーが所有しています (ユーザー ID %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>ほかのユーザーが書き込めます</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>グループのメンバーが書き込めます</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>最初のキーより前に値があります</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>レジストリファイル %1 の %2 行目が壊れています: %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>テキストが UTF-8 ではありません</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>ファイルが REGEDIT4 で始まっていません</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>キーの行が ] で終わっていません</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>キー %1 は %2 にありません</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>キー %1 の名前が空です</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>引用符の中のバックスラッシュの後には \ か &quot; が必要です</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>引用符で囲んだテキストが閉じていません</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>値の後に予期しないテキストがあります</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>値の名前は引用符で囲むか @ にする必要があります</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>値の名前の後に = がありません</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>dword: の後には 8 桁までの 16 進数が必要です</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>不明な種類の値データです</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>hex( の後には 16 進数の種類と ): が必要です</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>値がファイルの終わりを越えて続いています</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>hex のリストは 2 桁の 16 進数のバイトでなければなりません</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>レジストリファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1: フォルダーを作成できません</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation>: 読み取り専用で開かれています</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>テキストには %1 で表せない文字 (「%2」など) があります。

テキスト全体を UTF-8 で保存しますか?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>ファイル %1 を作成できません (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>レジストリファイル %1 はファイルの種類に使われていません (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>リンクを作成できません</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>%1 の行を変更できません</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 が受け付けませんでした: %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>デスクトップが %1 の関連付けを受け付けませんでした (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 はここでファイルの種類を名前で判別しません (%2 を %3 と見なします)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>xdg-open は、汎用的に扱うデスクトップでは %1 を起動できません</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation>。formwren-decode ならどんなサイズのファイルでもデコードできます</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>%1 MiB (ウィンドウに表示できるファイルの上限) を超えています</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>デコードしたテキスト</translation>
    </message>
    <message>
        <source>it</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 は %2 行 (ウィンドウに表示できるテキストの上限) を超えています</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>…(%1 文字)</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>送信内容</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>CSV 表 (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel ブック (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>フィルター(&amp;F):</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Text in any cell</source>
        <translation>いずれかのセルのテキスト</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>フォーム送信ごとに 1 行</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>送信内容 – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 / %n 件の送信</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>、読み込み中…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>読み込みはキャンセルされました。表にはそれまでに読み込んだ分があります。</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>ファイル %1 を作成できません (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>、メール %1 件、フォームなし %2 件、拒否 %3 件</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>、警告あり %1 件</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>表の状態</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 に書き出しました</translation>
    </message>
    <message>
        <source>&amp;Selected rows</source>
        <translation>選択した行(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>表全体(&amp;W)</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>エンコード(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>自動(&amp;A)</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>Postdata.att を開く</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>.txt を開く</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>.txt として保存(&amp;S)</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>フォームデータ</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>デコードしたフォームのフィールド (1 行に 1 つ)</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Formwren のロゴ</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>Copyright © 2026 Formwren 開発者</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>待機中のファイル</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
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
        <translation>メールボックスまたはフォルダー(&amp;B)…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>.txt として保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>クリア(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>情報(&amp;I)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>フォームファイル (Postdata.att)|Postdata.att|ATT ファイル (*.att)|*.att|すべてのファイル (*.*)|*.*|メールメッセージ (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>メッセージ (*.txt)|*.txt|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>メールボックス、メール、フォーム (*)|*|メールメッセージ (*.eml)|*.eml|ATT ファイル (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直スクロールバー</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平スクロールバー</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>エディターのメニュー</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>選んだ送信内容を表示できません (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>選んだ送信内容</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>ウィンドウのテキストをデコードできません (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>テキストを読み込んでいます...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>テキストを保存しています…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>ページをレイアウトしています…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>開く順番待ち: %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>テキストは変更されています。%1 で置き換えますか?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>ファイル %1 は空です</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>エンコード(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>自動(&amp;A)</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>テキストには %1 で表せない文字 (「%2」など) があります。別のエンコードで表示する前に保存してください</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 はフォルダーです。中のメールとフォームを表として開きますか?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>表として開く(&amp;T)</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>この起動は単独で動作します: %1 を使えません (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>設定ファイル %1 は使われません (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>ページのプレビュー</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直スクロールバー</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平スクロールバー</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>printer setup</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>ページ:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>ページの状態</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>使用できるプリンターがありません。PDF ファイルに印刷するには、「プリンターの設定」を選び、そこで「PDF ファイルに出力」を選んでください</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>ページを印刷しています…</translation>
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
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>%1 に印刷しました</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>プリンター %1 に送信しました</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>Formwren について</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Formwren のアイコン</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>製品名:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>著作権:</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Formwren 開発者</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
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
        <translation>.att ファイルのビューアーです。
簡単なのでヘルプは要りません
詳しくは次のサイトを
ご覧ください
https://formwren.example.org/
https://formwren.example.org/guide/
または
https://mirror.formwren.example.net/

またはこちらへメール:
support@formwren.example.org

ありがとうございます</translation>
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
        <translation>Formwren の設定</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>関連付ける</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>関連付けを解除</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>.ATT ファイルの種類</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完了しました!</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>セクション名が無効です</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>キー名が無効です</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>値に改行が含まれています</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>%1 に書き込めません (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>%1 MiB を超えており、設定ファイルとしては大きすぎます</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>キー「%1」を削除できませんでした</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>「%1」のデータを取得できませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータ型が無効です</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>新しいページを作成するためのメモリが不足しています</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>プリンターの設定で選んだページは、プレビューの %1 ページのどれにも当たりません</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>ブック: %1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>ブックを作成できません</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>1 つのシートに入るのは見出しの下に %1 行までですが、表にはそれより多くの行があります (CSV と JSON Lines は何行でも書けます)</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>メール %n 通</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n 件の送信</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1、ほかのファイル %n 個をスキップ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1、%2: %4 MiB 中 %3%</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>読み込み中: %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>フォームの送信が見つかりませんでした</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>詳しくは &apos;formwren-decode --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1: フォームの添付ファイルが見つかりませんでした</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv、--csv-raw、--json は組み合わせられません</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>--xlsx にはブックのファイル名が必要です</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>--encoding には読み込めるエンコーディングの名前 (windows-1251 など) が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx は --csv、--csv-raw、--json と組み合わせられません</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 (メール %n 通から)、フォームなし %2 件、拒否 %3 件</numerusform>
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
        <translation>使い方: formwren-decode [--to-utf8] [--encoding 名前] [ファイル...]
  または: formwren-decode --csv|--csv-raw|--json ファイル...
  または: formwren-decode --xlsx ブック ファイル...
メールで送られた Web フォームのデータ (Postdata.att など) を、1 行に 1 フィールドの
読める文字列にデコードし、標準出力に書き出します。

ファイルがないとき、またはファイルが - のときは、標準入力を読みます。

  入力の改行は、ビューアがファイルを読み込むときと同じく CR LF になります。
  次に &quot;&amp;&quot; は改行 (CR LF) に、&quot;+&quot; は空白に、&quot;%&quot; と 2 桁の 16 進数はその
  バイトになります。それ以外はそのままコピーされます。
  メールまたは mbox のファイルからは、そのフォームの添付ファイルがデコード
  されて出力されます。

--csv、--json、--xlsx を付けると、ファイル (フォームの添付ファイル、メール、
mbox ファイル、maildir、任意の深さのフォルダー) にあるすべての送信を 1 つの表
にします。列は file、message、date、from、subject、attachment、encoding、
date_origin で、続いてフォームの各フィールドごとに field:名前 (同じ名前の
2 つ目のフィールドは field[2]:名前、以下同様) です。表は UTF-8 で書かれます。
各送信はそれぞれのエンコーディングで読まれ、そのエンコーディングは --to-utf8
と同じく決まります (_charset_ フィールドの次はメールのパートの charset)。
ただし --encoding を指定すると、すべての送信がそのエンコーディングで読まれます。
各ファイルの件数 (メール、送信、フォームのないメール、拒否されたもの) は標準
エラー出力に書かれ、端末では長い読み込みの進行状況も書かれます。

=、+、-、@、タブ、CR で始まる CSV のセルには先頭に &apos; が付きます。表計算
ソフトが数式として実行せず、文字列として表示するためです (公開の Web フォーム
には誰でも数式を入力できます)。

  --csv          送信を 1 つの CSV 表として書き出す (数式は無害化)
  --csv-raw      同じく、ただし各セルは送信されたとおり
  --json         送信を JSON Lines として書き出す (送信ごとに 1 つの
                 オブジェクト、フィールドは [名前, 値] の組)
  --xlsx ブック  送信を Excel ブックとして書き出す (フィールドは文字列
                 セル、数式にはしない、日付は日付)。ブックはすべて置き換え
                 られるか、まったく変更されないかのどちらか
  --to-utf8      デコードした文字列を UTF-8 に変換する。元のエンコーディング
                 はビューアと同じく決める: フォームの _charset_ フィールド、
                 メールのパートの charset、UTF-8、またはロケールのコード
                 ページで重み付けした推測
  --encoding 名前  エンコーディング 名前 (windows-1251、koi8-r、
                 shift_jis、gbk など) から変換する。--to-utf8 を含む。表の
                 場合は、すべての送信をこのエンコーディングで読む
  -h, --help     このヘルプを表示して終了する
  -V, --version  バージョンを表示して終了する

256 MiB を超えるメールやフォーム、ヘッダー行が 100,000 行を超えるメール、
パートが 25,000 を超えるメールは拒否されます。mbox、maildir、フォルダーは
どんな大きさでもかまいません。

終了ステータス: すべての入力をデコードできたときは 0、ディレクトリなど読めない
入力や拒否された入力があったとき (ほかの入力はデコードされます) や、表に送信が
1 件もなかったときは 1、使い方の誤りは 2、すべての入力を読めたが、フォームの
添付ファイルの base64 または quoted-printable が壊れていて、できるところまで
デコードしたときは 3 (警告がファイル、メール、添付ファイルを示します)。
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding: 不明なエンコーディング &apos;%1&apos;。既知のもの: %2</translation>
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
        <translation>西ヨーロッパ言語</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>中央ヨーロッパ言語</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>南ヨーロッパ言語</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>北欧言語</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>バルト言語</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>キリル文字</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
</context>
</TS>
