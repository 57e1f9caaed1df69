#!/usr/bin/env python3
"""Writes the sample texts of the encoding tests, encoded by Python's codecs.

Each line of the output is tab-separated:
    kind  label  language  bytes(hex)  text(UTF-8, hex)
kind is "paragraph" (a paragraph of a form's message field) or "field" (one
short field, such as a name); label is the encoding's name as a page
declares it; language is the locale whose legacy code page that is.
Python's codecs are the reference: the program's own tables are made from
ICU, so agreeing with them checks both.
"""

import sys
import unicodedata

# A paragraph and a short field for each language.
TEXTS = {
    "ru": ("Добрый день! Прошу зарегистрировать меня на конференцию в Москве. "
           "Я приеду с коллегой, нам нужен номер в гостинице на три ночи. "
           "Оплату произведём банковским переводом до конца месяца.",
           "Иван Петров"),
    "uk": ("Доброго дня! Прошу надіслати рахунок за участь у семінарі. "
           "Ми їдемо з Києва поїздом і будемо на місці в п'ятницю ввечері. "
           "Чи можна отримати квитанцію українською мовою?",
           "Ні"),
    "pl": ("Dzień dobry! Zamawiam dwa bilety na koncert w Łodzi w przyszłą sobotę. "
           "Proszę o fakturę na firmę, płatność przelewem. Zażółć gęślą jaźń, "
           "jak mówią ci, którzy sprawdzają polskie znaki.",
           "Zażółć"),
    "cs": ("Dobrý den, chtěl bych si objednat ubytování v Brně na příští týden. "
           "Přijedeme čtyři, dva dospělí a dvě děti. Prosím o potvrzení rezervace "
           "a informace o parkování u hotelu.",
           "Jiří Dvořák"),
    "hu": ("Jó napot kívánok! Szeretnék jelentkezni a tavaszi tanfolyamra Győrben. "
           "Kérem, küldjék el a részvételi díj összegét és a fizetési határidőt. "
           "Előre is köszönöm a segítségüket.",
           "Szőke Tünde"),
    "el": ("Καλησπέρα σας! Θα ήθελα να κλείσω ένα δωμάτιο για δύο άτομα στη Θεσσαλονίκη "
           "από την Παρασκευή μέχρι την Κυριακή. Παρακαλώ στείλτε μου την τιμή "
           "και τους όρους ακύρωσης.",
           "Ελένη"),
    "tr": ("Merhaba, önümüzdeki ay İstanbul'daki fuara katılmak istiyoruz. "
           "Standımız için iki masa ve dört sandalye gerekiyor. Ödeme şartlarını "
           "ve son kayıt tarihini öğrenebilir miyim?",
           "Gülşen Çağlar"),
    "he": ("שלום רב, אני מבקש להירשם לסדנה שתתקיים בירושלים בחודש הבא. "
           "נגיע שני אנשים ונשמח לקבל פרטים על החניה ועל ארוחת הצהריים. "
           "תודה מראש על העזרה.",
           "דוד כהן"),
    "ar": ("مرحبا، أود حجز غرفة لشخصين في الفندق من يوم الجمعة حتى يوم الأحد. "
           "يرجى إرسال السعر وشروط الإلغاء وطريقة الدفع المتاحة. "
           "شكرا جزيلا على مساعدتكم.",
           "محمد علي"),
    "lt": ("Laba diena, norėčiau užsiregistruoti į seminarą Vilniuje kitą savaitę. "
           "Atvyksime dviese, prašome atsiųsti sąskaitą ir informaciją apie "
           "automobilių stovėjimo aikštelę. Ačiū už pagalbą.",
           "Žygimantas"),
    "vi": ("Xin chào, tôi muốn đặt hai vé cho chuyến tham quan Hà Nội vào cuối tuần này. "
           "Xin vui lòng gửi cho tôi giá vé và thời gian khởi hành. "
           "Cảm ơn rất nhiều.",
           "Nguyễn Văn An"),
    "th": ("สวัสดีครับ ผมต้องการจองห้องพักสำหรับสองคนที่เชียงใหม่ในวันศุกร์หน้า "
           "กรุณาส่งราคาและเงื่อนไขการยกเลิกให้ผมด้วย ขอบคุณมากครับ",
           "สมชาย"),
    "ja": ("お世話になっております。来月の東京での展示会に出展を申し込みたいと思います。"
           "ブースの大きさと料金について、資料を送っていただけますでしょうか。"
           "よろしくお願いいたします。",
           "山田太郎"),
    "zh_CN": ("您好！我想报名参加下个月在北京举行的技术研讨会。请把会议日程和注册费用发给我，"
              "另外我们需要两间酒店客房。非常感谢您的帮助。",
              "张伟"),
    "zh_TW": ("您好！我想報名參加下個月在台北舉行的技術研討會。請把會議日程和註冊費用寄給我，"
              "另外我們需要兩間飯店客房。非常感謝您的幫助。",
              "陳大文"),
    "ko": ("안녕하세요. 다음 달 서울에서 열리는 박람회에 참가 신청을 하고 싶습니다. "
           "부스 크기와 비용에 대한 자료를 보내 주시면 감사하겠습니다.",
           "김철수"),
    "fr": ("Bonjour, je souhaite réserver une chambre double à l'hôtel du 12 au 15 mai. "
           "Le tarif de 95 € par nuit me convient. Pourriez-vous me confirmer "
           "la réservation et les conditions d'annulation ? Merci d'avance, cœur léger.",
           "Éloïse Bœuf"),
    "de": ("Guten Tag, ich möchte mich für den Kurs im Frühjahr anmelden. "
           "Bitte schicken Sie mir die Rechnung über 120 € an meine Adresse in München. "
           "Vielen Dank und freundliche Grüße.",
           "Jürgen Weiß"),
    "cy": ("Bore da, hoffwn archebu dau docyn ar gyfer y cyngerdd yng Nghaerdydd. "
           "Mae'r ŵyl yn dechrau ddydd Sadwrn ac rydym yn aros tan ddydd Llun. "
           "Diolch yn fawr am eich help.",
           "Siôn Ŵyn"),
    "mt": ("Bonġu, nixtieq nirriżerva kamra għal żewġ persuni fil-Belt Valletta. "
           "Jekk jogħġbok ibagħtli l-prezz u l-kundizzjonijiet tal-ħlas. "
           "Grazzi ħafna.",
           "Ġorġ Żammit"),
    "is": ("Góðan daginn, ég vil panta herbergi fyrir tvo í Reykjavík næstu helgi. "
           "Vinsamlegast sendið mér verðið og upplýsingar um bílastæði. "
           "Þakka ykkur fyrir.",
           "Þórður"),
}

# (label, Python codec, language): every encoding the program reads, with a
# language written in it.
ENCODINGS = [
    ("windows-1251", "cp1251", "ru"),
    ("koi8-r", "koi8_r", "ru"),
    ("iso-8859-5", "iso8859_5", "ru"),
    ("ibm866", "cp866", "ru"),
    ("koi8-u", "koi8_u", "uk"),
    ("windows-1250", "cp1250", "pl"),
    ("iso-8859-2", "iso8859_2", "pl"),
    ("windows-1250", "cp1250", "cs"),
    ("iso-8859-2", "iso8859_2", "hu"),
    ("windows-1253", "cp1253", "el"),
    ("iso-8859-7", "iso8859_7", "el"),
    ("windows-1254", "cp1254", "tr"),
    ("windows-1255", "cp1255", "he"),
    ("iso-8859-8", "iso8859_8", "he"),
    ("windows-1256", "cp1256", "ar"),
    ("iso-8859-6", "iso8859_6", "ar"),
    ("windows-1257", "cp1257", "lt"),
    ("iso-8859-13", "iso8859_13", "lt"),
    ("iso-8859-4", "iso8859_4", "lt"),
    ("windows-1258", "cp1258", "vi"),
    ("windows-874", "cp874", "th"),
    ("shift_jis", "shift_jis", "ja"),
    ("euc-jp", "euc_jp", "ja"),
    ("gbk", "gbk", "zh_CN"),
    ("gb2312", "gb2312", "zh_CN"),
    ("gb18030", "gb18030", "zh_CN"),
    ("big5", "big5", "zh_TW"),
    ("euc-kr", "euc_kr", "ko"),
    ("windows-1252", "cp1252", "fr"),
    ("iso-8859-15", "iso8859_15", "fr"),
    ("iso-8859-15", "iso8859_15", "de"),
    ("iso-8859-14", "iso8859_14", "cy"),
    ("iso-8859-3", "iso8859_3", "mt"),
    ("iso-8859-10", "iso8859_10", "is"),
    ("utf-8", "utf_8", "ja"),
    ("utf-8", "utf_8", "ru"),
]


def for_codec(text, codec):
    """The text as the codec can hold it: Windows-1258 holds Vietnamese
    letters as a base letter (with its circumflex, breve or horn) followed
    by a combining tone mark, as Vietnamese Windows keyboards type them."""
    if codec != "cp1258":
        return text
    out = []
    for ch in text:
        try:
            ch.encode(codec)
            out.append(ch)
            continue
        except UnicodeEncodeError:
            pass
        parts = unicodedata.normalize("NFD", ch)
        tones = [m for m in parts[1:] if m in "\u0300\u0301\u0303\u0309\u0323"]
        others = [m for m in parts[1:] if m not in tones]
        base = unicodedata.normalize("NFC", parts[0] + "".join(others))
        marks = tones
        out.append(base + "".join(marks))
    return "".join(out)


def main():
    out = open(sys.argv[1], "w", encoding="ascii") if len(sys.argv) > 1 else sys.stdout
    for label, codec, language in ENCODINGS:
        paragraph, field = TEXTS[language]
        for kind, text in (("paragraph", paragraph), ("field", field)):
            text = for_codec(text, codec)
            data = text.encode(codec)
            out.write("\t".join([kind, label, language, data.hex(), text.encode("utf-8").hex()]) + "\n")


if __name__ == "__main__":
    main()
