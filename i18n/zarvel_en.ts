<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
    <context>
        <name />
        <message id="&quot;%@&quot; kelimesini başlığa ekle. Sıralamayı en çok başlık etkiler.">
            <source />
            <translation>Add "%@" to the title. The title affects ranking the most.</translation>
        </message>
        <message id="%@">
            <source />
            <translation>%@</translation>
        </message>
        <message id="%@ kaldırılsın mı?">
            <source />
            <translation>Remove %@?</translation>
        </message>
        <message id="%@ puan">
            <source />
            <translation>%@ ratings</translation>
        </message>
        <message id="%@ seni geçti · %@ · rakip #%lld, sen %@">
            <source />
            <translation>%@ passed you · %@ · rival #%lld, you %@</translation>
        </message>
        <message id="%@ seni geçti: %@">
            <source />
            <translation>%@ passed you: %@</translation>
        </message>
        <message id="%@ sıra">
            <source />
            <translation>%@ places</translation>
        </message>
        <message id="%@ · Dil: %lld · Toplam karakter: %lld">
            <source />
            <translation>%@ · Languages: %lld · Total characters: %lld</translation>
        </message>
        <message id="%@ · değişenler: %@">
            <source />
            <translation>%@ · changed: %@</translation>
        </message>
        <message id="%@ · yeni yorum: %lld">
            <source />
            <translation>%@ · new reviews: %lld</translation>
        </message>
        <message id="%@ · yeni yorum: %lld, 1-2 yıldızlı: %lld">
            <source />
            <translation>%@ · new reviews: %lld, 1–2 stars: %lld</translation>
        </message>
        <message id="%@ ▲%lld">
            <source />
            <translation>%@ ▲%lld</translation>
        </message>
        <message id="%@ ▼%lld">
            <source />
            <translation>%@ ▼%lld</translation>
        </message>
        <message id="%@: %@ → %@">
            <source />
            <translation>%@: %@ → %@</translation>
        </message>
        <message id="%@: %lld sıra düştün">
            <source />
            <translation>%@: you fell %lld places</translation>
        </message>
        <message id="%@: ilk 10'a çok yakınsın">
            <source />
            <translation>%@: you are very close to the top 10</translation>
        </message>
        <message id="%lld">
            <source />
            <translation>%lld</translation>
        </message>
        <message id="%lld yıldızlı yorumlar">
            <source />
            <translation>%lld-star reviews</translation>
        </message>
        <message id="%lld ★">
            <source />
            <translation>%lld ★</translation>
        </message>
        <message id="%lld/%lld">
            <source />
            <translation>%lld/%lld</translation>
        </message>
        <message id="%lld/100">
            <source />
            <translation>%lld/100</translation>
        </message>
        <message id="%lld/100 karakter · başlıktaki kelimeler hariç">
            <source />
            <translation>%lld/100 characters · title words excluded</translation>
        </message>
        <message id="%lld/5970">
            <source />
            <translation>%lld/5970</translation>
        </message>
        <message id=".p8 dosyası">
            <source />
            <translation>.p8 file</translation>
        </message>
        <message id="1-2 yıldız">
            <source />
            <translation>1-2 stars</translation>
        </message>
        <message id="AI Asistan">
            <source />
            <translation>AI Assistant</translation>
        </message>
        <message id="API anahtarı">
            <source />
            <translation>API key</translation>
        </message>
        <message id="API anahtarı geçersiz.">
            <source />
            <translation>The API key is invalid.</translation>
        </message>
        <message id="ASO">
            <source />
            <translation>ASO</translation>
        </message>
        <message id="ASO Skoru">
            <source />
            <translation>ASO Score</translation>
        </message>
        <message id="ASO asistanı, yorum cevapları, haftalık özet">
            <source />
            <translation>ASO assistant, review replies, weekly summary</translation>
        </message>
        <message id="ASO skoru">
            <source />
            <translation>ASO score</translation>
        </message>
        <message id="ASO skoru. Ayrıntılar için tıkla.">
            <source />
            <translation>ASO score. Click for details.</translation>
        </message>
        <message id="Ad">
            <source />
            <translation>Name</translation>
        </message>
        <message id="Ad, sürüm, açıklama, sürüm notları, fiyat ve görseller her gün kaydedilir.">
            <source />
            <translation>Name, version, description, release notes, price and screenshots are recorded every day.</translation>
        </message>
        <message id="Adres https:// ile başlamalı; mesaj gönderilmedi.">
            <source />
            <translation>The address must start with https://; no message was sent.</translation>
        </message>
        <message id="Alt başlık">
            <source />
            <translation>Subtitle</translation>
        </message>
        <message id="Anahtar al">
            <source />
            <translation>Get a key</translation>
        </message>
        <message id="Anahtar dosyası bir P-256 özel anahtarı değil: %@">
            <source />
            <translation>The key file is not a P-256 private key: %@</translation>
        </message>
        <message id="Anahtar dosyası okunamadı: %@">
            <source />
            <translation>Could not read the key file: %@</translation>
        </message>
        <message id="Anahtar kaydedilemedi: anahtar deposu yazmaya izin vermedi.">
            <source />
            <translation>The key was not saved: the keyring refused to store it.</translation>
        </message>
        <message id="Anahtar yalnız bu bilgisayarda durur. Claude'a yalnız senin istediğin metin, senin anahtarınla, doğrudan Anthropic'e gider.">
            <source />
            <translation>The key stays on this computer only. Only the text you ask for goes to Claude, with your key, straight to Anthropic.</translation>
        </message>
        <message id="Anahtar, anahtarlıkta durur. Kullanım ücreti Anthropic hesabına yansır.">
            <source />
            <translation>The key is kept in the keyring. Usage is billed to your Anthropic account.</translation>
        </message>
        <message id="Analiz et">
            <source />
            <translation>Analyse</translation>
        </message>
        <message id="App Store Connect">
            <source />
            <translation>App Store Connect</translation>
        </message>
        <message id="App Store Connect anahtarı (*.p8)">
            <source />
            <translation>App Store Connect key (*.p8)</translation>
        </message>
        <message id="App Store Connect ayarlı değil.">
            <source />
            <translation>App Store Connect is not set up.</translation>
        </message>
        <message id="App Store Connect cevabı okunamadı: %@">
            <source />
            <translation>Could not read the App Store Connect answer: %@</translation>
        </message>
        <message id="App Store Connect hatası (%lld): %@">
            <source />
            <translation>App Store Connect error (%lld): %@</translation>
        </message>
        <message id="App Store bu uygulamaları senin sayfanda öneriyor. En yakın rakiplerin bunlar.">
            <source />
            <translation>The App Store recommends these apps on your page. They are your closest rivals.</translation>
        </message>
        <message id="App Store cevabı okunamadı.">
            <source />
            <translation>The App Store answer could not be read.</translation>
        </message>
        <message id="App Store sayfan iyi durumda">
            <source />
            <translation>Your App Store page is in good shape</translation>
        </message>
        <message id="App Store sayfanı 12 maddede denetler">
            <source />
            <translation>Audits your App Store page on 12 points</translation>
        </message>
        <message id="App Store sayfası okunuyor…">
            <source />
            <translation>Reading the App Store page…</translation>
        </message>
        <message id="App Store sayfasını seçili ülkede aç">
            <source />
            <translation>Open the App Store page in the selected country</translation>
        </message>
        <message id="App Store'da aç">
            <source />
            <translation>Open in App Store</translation>
        </message>
        <message id="App Store'da doruğa çık.">
            <source />
            <translation>Climb to the top of the App Store.</translation>
        </message>
        <message id="App Store'daki hâli. Kelime alanını App Store Connect'ten kopyala.">
            <source />
            <translation>As it is on the App Store. Copy the keyword field from App Store Connect.</translation>
        </message>
        <message id="Apple bu uygulama için öneri göstermiyor ya da sayfa yapısı değişti.">
            <source />
            <translation>Apple shows no recommendations for this app, or the page layout has changed.</translation>
        </message>
        <message id="Apple kelime alanını kimseye göstermez. Zarvel, rakibin başlığında olmayıp sıralandığı kelimeleri bulur. Bunlar büyük ihtimalle gizli alandadır.">
            <source />
            <translation>Apple shows the keyword field to nobody. Zarvel finds the words a rival ranks for that are not in its title. They are most likely in its hidden field.</translation>
        </message>
        <message id="Apple yalnızca yazılı yorumları paylaşır. Araç çubuğundan başka ülke seç.">
            <source />
            <translation>Apple only shares written reviews. Pick another country in the toolbar.</translation>
        </message>
        <message id="Apple'ın arama önerilerinden ve kullanıcı yorumlarından yeni kelime bul.">
            <source />
            <translation>Find new keywords in Apple's search suggestions and user reviews.</translation>
        </message>
        <message id="Aramayı temizle">
            <source />
            <translation>Clear search</translation>
        </message>
        <message id="Ayarlanmadı">
            <source />
            <translation>Not set up</translation>
        </message>
        <message id="Ayarlar">
            <source />
            <translation>Settings</translation>
        </message>
        <message id="Ayarlar (%@)">
            <source />
            <translation>Settings (%@)</translation>
        </message>
        <message id="Ayarları aç">
            <source />
            <translation>Open Settings</translation>
        </message>
        <message id="Ayarlar…">
            <source />
            <translation>Settings…</translation>
        </message>
        <message id="Aynı geliştiriciden">
            <source />
            <translation>From the same developer</translation>
        </message>
        <message id="Aynı geliştiriciden: %@">
            <source />
            <translation>From the same developer: %@</translation>
        </message>
        <message id="Ayrıntı">
            <source />
            <translation>Details</translation>
        </message>
        <message id="Aç">
            <source />
            <translation>Open</translation>
        </message>
        <message id="Açıklama">
            <source />
            <translation>Description</translation>
        </message>
        <message id="Açıklamanın ilk satırı">
            <source />
            <translation>First line of the description</translation>
        </message>
        <message id="Açıklamanın ilk satırı &quot;devamını oku&quot; bağlantısından önce görünür. Ana faydayı ve ana kelimeyi buraya yaz.">
            <source />
            <translation>The first line of the description shows before the "more" link. Put the main benefit and the main keyword there.</translation>
        </message>
        <message id="Bazı mağazalar birden çok dilin kelime alanını sayar. Böylece 100 karakterden fazlasını kullanırsın. Liste resmi değil, ASO topluluklarından gelir. Önemli değişiklikten önce test et.">
            <source />
            <translation>Some storefronts count the keyword fields of several languages, so you can use more than 100 characters. The list is not official; it comes from ASO communities. Test before an important change.</translation>
        </message>
        <message id="Bağla">
            <source />
            <translation>Connect</translation>
        </message>
        <message id="Bağlandı. Claude Desktop'u kapatıp yeniden aç.">
            <source />
            <translation>Connected. Quit and reopen Claude Desktop.</translation>
        </message>
        <message id="Bağlantı hatası: %@">
            <source />
            <translation>Connection error: %@</translation>
        </message>
        <message id="Bağlantı kaldırıldı. Claude Desktop'u kapatıp yeniden aç.">
            <source />
            <translation>Disconnected. Quit and reopen Claude Desktop.</translation>
        </message>
        <message id="Bağlantı çalışıyor.">
            <source />
            <translation>The connection works.</translation>
        </message>
        <message id="Bağlantıyı dene">
            <source />
            <translation>Test connection</translation>
        </message>
        <message id="Bağlantıyı kaldır">
            <source />
            <translation>Disconnect</translation>
        </message>
        <message id="Bağlı">
            <source />
            <translation>Connected</translation>
        </message>
        <message id="Bağımsız geliştiriciler ve küçük stüdyolar için yapıldı. Sıralarını gösterir ve her gün ne yapacağını söyler. Veriler bu bilgisayarda kalır, hesap gerekmez.">
            <source />
            <translation>Made for independent developers and small studios. It shows your ranks and tells you what to do every day. Your data stays on this computer, no account needed.</translation>
        </message>
        <message id="Başka kelime dene (ör. habit tracker)">
            <source />
            <translation>Try another keyword (e.g. habit tracker)</translation>
        </message>
        <message id="Başlangıç kelimesi">
            <source />
            <translation>Seed keyword</translation>
        </message>
        <message id="Başlık">
            <source />
            <translation>Title</translation>
        </message>
        <message id="Başlık uzunluğu">
            <source />
            <translation>Title length</translation>
        </message>
        <message id="Başlık ve alt başlıktaki kelimeler tekrar yazılmaz. Önce popülerliği yüksek, zorluğu düşük ve henüz ilk 10'da olmayan kelimeler gelir.">
            <source />
            <translation>Words of the title and subtitle are not repeated. Keywords with high popularity, low difficulty and not yet in the top 10 come first.</translation>
        </message>
        <message id="Başlık, alt başlık ve kelime alanı için 3 seçenek. Takip ettiğin kelimelere ve rakiplere bakar.">
            <source />
            <translation>3 options for title, subtitle and keyword field. Looks at your tracked keywords and rivals.</translation>
        </message>
        <message id="Başlıkta">
            <source />
            <translation>In title</translation>
        </message>
        <message id="Başlıkta %lld karakter boş. Buraya en popüler kelimeni ekle.">
            <source />
            <translation>%lld characters of the title are free. Add your most popular keyword there.</translation>
        </message>
        <message id="Başlıkta olmayan kelimeler">
            <source />
            <translation>Words not in the title</translation>
        </message>
        <message id="Başlıkta popüler kelime">
            <source />
            <translation>Popular keyword in the title</translation>
        </message>
        <message id="Başlıkta: %@">
            <source />
            <translation>In the title: %@</translation>
        </message>
        <message id="Benzer aramalar, popülerlik ve zorlukla">
            <source />
            <translation>Similar searches, with popularity and difficulty</translation>
        </message>
        <message id="Benzer uygulamalar">
            <source />
            <translation>Similar apps</translation>
        </message>
        <message id="Benzer uygulamalar: %@">
            <source />
            <translation>Similar apps: %@</translation>
        </message>
        <message id="Benzerler">
            <source />
            <translation>Similar</translation>
        </message>
        <message id="Bildirimler">
            <source />
            <translation>Notifications</translation>
        </message>
        <message id="Bilgisayarındaki ASO danışmanın">
            <source />
            <translation>Your ASO advisor on your computer</translation>
        </message>
        <message id="Bir daha gösterme">
            <source />
            <translation>Don't show again</translation>
        </message>
        <message id="Bir veri dosyasına aynı anda yalnızca bir Zarvel yazabilir. Çalışan Zarvel'i kapatıp yeniden deneyin.">
            <source />
            <translation>Only one Zarvel at a time can write a data file. Quit the running Zarvel and try again.</translation>
        </message>
        <message id="Bitti">
            <source />
            <translation>Done</translation>
        </message>
        <message id="Boşa giden">
            <source />
            <translation>Wasted</translation>
        </message>
        <message id="Bu adda bir dosya zaten var. Değiştirilsin mi?">
            <source />
            <translation>A file with this name already exists. Replace it?</translation>
        </message>
        <message id="Bu hafta 9 kelime yükseldi, 2 kelime düştü. &quot;focus timer&quot; ilk 10'a girdi (#9). &quot;pomodoro&quot; kelimesinde en güçlü rakip Deepwell Timer (#11). &quot;study timer&quot; kelimesini alt başlığa eklemeyi dene.">
            <source />
            <translation>This week 9 keywords rose and 2 fell. "focus timer" entered the top 10 (#9). On "pomodoro" the strongest rival is Deepwell Timer (#11). Try adding "study timer" to your subtitle.</translation>
        </message>
        <message id="Bu haftanın özetini Claude'a şimdi yazdır">
            <source />
            <translation>Have Claude write this week's summary now</translation>
        </message>
        <message id="Bu kelimede kimler var?">
            <source />
            <translation>Who ranks for this keyword?</translation>
        </message>
        <message id="Bu kelimeler 3 gündür ilk 200'ün dışında. Kaldır ya da daha uzun ifadeyle değiştir.">
            <source />
            <translation>These keywords have been outside the top 200 for 3 days. Remove them or replace them with longer phrases.</translation>
        </message>
        <message id="Bu kelimeyi kullanan rakip sayısı">
            <source />
            <translation>Number of rivals using this word</translation>
        </message>
        <message id="Bu kontrol geçerse skorun bu kadar artar">
            <source />
            <translation>Your score rises by this much if this check passes</translation>
        </message>
        <message id="Bu ülke için veri yok">
            <source />
            <translation>No data for this country</translation>
        </message>
        <message id="Bu ülkede kelime takip ediliyor">
            <source />
            <translation>Keywords are tracked in this country</translation>
        </message>
        <message id="Bu ülkede takip et">
            <source />
            <translation>Track in this country</translation>
        </message>
        <message id="Bu ülkede yorum yok">
            <source />
            <translation>No reviews in this country</translation>
        </message>
        <message id="Bu ülkede yorum yok. Başka ülke seç.">
            <source />
            <translation>No reviews in this country. Choose another country.</translation>
        </message>
        <message id="Bu ülkenin dil listesi bilinmiyor. Sağ üstten ABD, Kanada ya da Meksika'yı seç.">
            <source />
            <translation>This country's language list is unknown. Pick the US, Canada or Mexico at the top right.</translation>
        </message>
        <message id="Bugün">
            <source />
            <translation>Today</translation>
        </message>
        <message id="Bugün acil iş yok.">
            <source />
            <translation>Nothing urgent today.</translation>
        </message>
        <message id="Bugün değişim yok.">
            <source />
            <translation>No changes today.</translation>
        </message>
        <message id="Bugün düşen yok">
            <source />
            <translation>Nothing fell today</translation>
        </message>
        <message id="Bugün henüz yenilemedin.">
            <source />
            <translation>You have not refreshed today yet.</translation>
        </message>
        <message id="Bugün metni değiştirdim">
            <source />
            <translation>I changed the text today</translation>
        </message>
        <message id="Bugün yükselen yok">
            <source />
            <translation>Nothing rose today</translation>
        </message>
        <message id="Bugünü metin değişikliği olarak işaretle. Etkisi 2 gün sonra burada görünmeye başlar.">
            <source />
            <translation>Mark today as a text change. Its impact starts to show here after 2 days.</translation>
        </message>
        <message id="Bugünün işleri">
            <source />
            <translation>Today's jobs</translation>
        </message>
        <message id="Bul">
            <source />
            <translation>Find</translation>
        </message>
        <message id="Bütün kontroller">
            <source />
            <translation>All checks</translation>
        </message>
        <message id="Büyüme">
            <source />
            <translation>Growth</translation>
        </message>
        <message id="CSV">
            <source />
            <translation>CSV</translation>
        </message>
        <message id="CSV dosyası (*.csv)">
            <source />
            <translation>CSV file (*.csv)</translation>
        </message>
        <message id="CSV dosyası yazılamadı: %@">
            <source />
            <translation>Could not write the CSV file: %@</translation>
        </message>
        <message id="CSV dışa aktar">
            <source />
            <translation>Export CSV</translation>
        </message>
        <message id="CSV olarak dışa aktar…">
            <source />
            <translation>Export as CSV…</translation>
        </message>
        <message id="Cevabı düzenle">
            <source />
            <translation>Edit reply</translation>
        </message>
        <message id="Cevabın App Store'da herkese açık görünür. Yayınlanması birkaç saat sürebilir.">
            <source />
            <translation>Your reply is public on the App Store. It can take a few hours to appear.</translation>
        </message>
        <message id="Cevap gönderilemedi (%lld): %@">
            <source />
            <translation>Reply could not be sent (%lld): %@</translation>
        </message>
        <message id="Cevapla">
            <source />
            <translation>Reply</translation>
        </message>
        <message id="Claude">
            <source />
            <translation>Claude</translation>
        </message>
        <message id="Claude AI">
            <source />
            <translation>Claude AI</translation>
        </message>
        <message id="Claude API">
            <source />
            <translation>Claude API</translation>
        </message>
        <message id="Claude API anahtarı yok. Ayarlar'dan (%@) ekle.">
            <source />
            <translation>No Claude API key. Add one in Settings (%@).</translation>
        </message>
        <message id="Claude API anahtarı yok. Ayarlar'dan ekle.">
            <source />
            <translation>No Claude API key. Add one in Settings.</translation>
        </message>
        <message id="Claude Code">
            <source />
            <translation>Claude Code</translation>
        </message>
        <message id="Claude Desktop">
            <source />
            <translation>Claude Desktop</translation>
        </message>
        <message id="Claude Desktop ayar dosyası okunamadı ya da JSON nesnesi değil; dosyaya dokunulmadı.">
            <source />
            <translation>The Claude Desktop settings file could not be read or is not a JSON object; it was left untouched.</translation>
        </message>
        <message id="Claude Desktop ayar dosyası yazılamadı: %@">
            <source />
            <translation>Could not write the Claude Desktop settings file: %@</translation>
        </message>
        <message id="Claude bağlantısı (MCP)">
            <source />
            <translation>Claude connection (MCP)</translation>
        </message>
        <message id="Claude boş cevap döndü.">
            <source />
            <translation>Claude returned an empty answer.</translation>
        </message>
        <message id="Claude bu isteği yanıtlamadı.">
            <source />
            <translation>Claude did not answer this request.</translation>
        </message>
        <message id="Claude cevabı okunamadı (HTTP %lld).">
            <source />
            <translation>Could not read Claude's answer (HTTP %lld).</translation>
        </message>
        <message id="Claude hatası: %@">
            <source />
            <translation>Claude error: %@</translation>
        </message>
        <message id="Claude her pazartesi ilk yenilemede yazar.">
            <source />
            <translation>Claude writes it on the first refresh every Monday.</translation>
        </message>
        <message id="Claude kısa ve kibar cevap taslağı yazar. Göndermeden önce oku.">
            <source />
            <translation>Claude writes a short, polite draft reply. Read it before sending.</translation>
        </message>
        <message id="Claude verilerimi okuyabilir">
            <source />
            <translation>Claude may read my data</translation>
        </message>
        <message id="Claude · %@">
            <source />
            <translation>Claude · %@</translation>
        </message>
        <message id="Claude, Zarvel verine bakıp öneri yazar. Model: %@">
            <source />
            <translation>Claude looks at your Zarvel data and writes advice. Model: %@</translation>
        </message>
        <message id="Claude, takip ettiğin uygulamaları, kelimeleri, sıra geçmişini ve yorumları okuyabilir. Veriyi değiştiremez. Veri yalnız bu bilgisayardaki Claude uygulamasına gider.">
            <source />
            <translation>Claude can read the apps you track, keywords, rank history and reviews. It cannot change the data. The data goes only to the Claude app on this computer.</translation>
        </message>
        <message id="Daha çok kelime takip et">
            <source />
            <translation>Track more keywords</translation>
        </message>
        <message id="Dene">
            <source />
            <translation>Try</translation>
        </message>
        <message id="Deneme mesajı gönder">
            <source />
            <translation>Send test message</translation>
        </message>
        <message id="Denemek istediğin hâli">
            <source />
            <translation>The version you want to try</translation>
        </message>
        <message id="Deneniyor…">
            <source />
            <translation>Testing…</translation>
        </message>
        <message id="Detay">
            <source />
            <translation>Details</translation>
        </message>
        <message id="Değişenler">
            <source />
            <translation>Changed</translation>
        </message>
        <message id="Değişiklik etki ölçer">
            <source />
            <translation>Change impact</translation>
        </message>
        <message id="Değişiklik yok.">
            <source />
            <translation>No changes.</translation>
        </message>
        <message id="Değişiklikler">
            <source />
            <translation>Changes</translation>
        </message>
        <message id="Değişim">
            <source />
            <translation>Change</translation>
        </message>
        <message id="Değişmedi">
            <source />
            <translation>Unchanged</translation>
        </message>
        <message id="Dil">
            <source />
            <translation>Language</translation>
        </message>
        <message id="Dosya">
            <source />
            <translation>File</translation>
        </message>
        <message id="Dosya yöneticisinde göster">
            <source />
            <translation>Show in file manager</translation>
        </message>
        <message id="Durdur">
            <source />
            <translation>Stop</translation>
        </message>
        <message id="Durum">
            <source />
            <translation>Status</translation>
        </message>
        <message id="Duygu">
            <source />
            <translation>Sentiment</translation>
        </message>
        <message id="Duygu: %@">
            <source />
            <translation>Sentiment: %@</translation>
        </message>
        <message id="Dünden bu yana">
            <source />
            <translation>Since yesterday</translation>
        </message>
        <message id="Düzelt">
            <source />
            <translation>Fix</translation>
        </message>
        <message id="Düşen">
            <source />
            <translation>Falling</translation>
        </message>
        <message id="Düşen kelime">
            <source />
            <translation>Falling keywords</translation>
        </message>
        <message id="Düşük">
            <source />
            <translation>Low</translation>
        </message>
        <message id="E-posta gönder">
            <source />
            <translation>Send email</translation>
        </message>
        <message id="Ekle">
            <source />
            <translation>Add</translation>
        </message>
        <message id="Eklendi">
            <source />
            <translation>Added</translation>
        </message>
        <message id="Ekleniyor…">
            <source />
            <translation>Adding…</translation>
        </message>
        <message id="Ekran görüntüleri">
            <source />
            <translation>Screenshots</translation>
        </message>
        <message id="Ekran görüntülerindeki yazıları Tesseract ile bu bilgisayarda okur. Görseller dışarı gönderilmez.">
            <source />
            <translation>Reads the text in screenshots with Tesseract on this computer. Images are not sent anywhere.</translation>
        </message>
        <message id="Ekran görüntüsü sayısı">
            <source />
            <translation>Number of screenshots</translation>
        </message>
        <message id="Eksik: %@">
            <source />
            <translation>Missing: %@</translation>
        </message>
        <message id="Elle işaretlendi">
            <source />
            <translation>Marked by hand</translation>
        </message>
        <message id="En az 2 günlük kayıt ya da genel listede yer gerekir.">
            <source />
            <translation>Needs records of at least 2 days or a place in the overall chart.</translation>
        </message>
        <message id="En az 2 rakibin görselinde geçen kelimeler">
            <source />
            <translation>Words in the screenshots of at least 2 rivals</translation>
        </message>
        <message id="En az 25 kelime takip et. Kelimeler › Keşfet ekranına bak.">
            <source />
            <translation>Track at least 25 keywords. See Keywords › Discover.</translation>
        </message>
        <message id="En az 3 rakip ekle. Rakipler › Benzerler ekranına bak.">
            <source />
            <translation>Add at least 3 competitors. See Competitors › Similar.</translation>
        </message>
        <message id="En az 6 görsel kullan. En çok ilk 3 görsel görülür.">
            <source />
            <translation>Use at least 6 screenshots. The first 3 are seen the most.</translation>
        </message>
        <message id="En sık geçen 5 şikâyet ve en çok istenen 5 özellik.">
            <source />
            <translation>The 5 most common complaints and the 5 most wanted features.</translation>
        </message>
        <message id="En yeni yorum">
            <source />
            <translation>Newest review</translation>
        </message>
        <message id="En çok oynayan kelimeler">
            <source />
            <translation>Keywords that moved most</translation>
        </message>
        <message id="En çok puan getirenler üstte">
            <source />
            <translation>Biggest gains first</translation>
        </message>
        <message id="Entegrasyonlar">
            <source />
            <translation>Integrations</translation>
        </message>
        <message id="Etiket">
            <source />
            <translation>Tags</translation>
        </message>
        <message id="Etikete göre süz. Etiket eklemek için kelimeye sağ tıkla.">
            <source />
            <translation>Filter by tag. Right-click a keyword to add a tag.</translation>
        </message>
        <message id="Etiketi kaldır">
            <source />
            <translation>Remove tag</translation>
        </message>
        <message id="Etiketler">
            <source />
            <translation>Tags</translation>
        </message>
        <message id="Etiketler…">
            <source />
            <translation>Tags…</translation>
        </message>
        <message id="Etki ölçer">
            <source />
            <translation>Impact Meter</translation>
        </message>
        <message id="Eşitleme">
            <source />
            <translation>Sync</translation>
        </message>
        <message id="Eşleşmiyor">
            <source />
            <translation>No match</translation>
        </message>
        <message id="Farklı kelime: %lld">
            <source />
            <translation>Distinct words: %lld</translation>
        </message>
        <message id="Fikirler">
            <source />
            <translation>Ideas</translation>
        </message>
        <message id="Filtreyi kaldır">
            <source />
            <translation>Clear filter</translation>
        </message>
        <message id="Fiyat">
            <source />
            <translation>Price</translation>
        </message>
        <message id="Fırsat">
            <source />
            <translation>Opportunity</translation>
        </message>
        <message id="Fırsat puanı">
            <source />
            <translation>Opportunity score</translation>
        </message>
        <message id="Fırsatlar">
            <source />
            <translation>Opportunities</translation>
        </message>
        <message id="Gelir">
            <source />
            <translation>Revenue</translation>
        </message>
        <message id="Genel">
            <source />
            <translation>General</translation>
        </message>
        <message id="Genel liste">
            <source />
            <translation>Overall chart</translation>
        </message>
        <message id="Geri bildirim gönder">
            <source />
            <translation>Send Feedback</translation>
        </message>
        <message id="Geçen kontrol: %lld/%lld. Aşağıdaki işleri sırayla yaparsan skor yükselir.">
            <source />
            <translation>Checks passed: %lld/%lld. Do the jobs below in order to raise the score.</translation>
        </message>
        <message id="Geçen yıl bu dönemde %lld sıra yükseldi. Metnini şimdiden hazırla.">
            <source />
            <translation>At this time last year it rose %lld places. Prepare your text now.</translation>
        </message>
        <message id="Geçmiş">
            <source />
            <translation>History</translation>
        </message>
        <message id="Gizli bilgi yalnızca güvenli bir bağlantıyla gönderilir.">
            <source />
            <translation>Secrets are sent only over a secure connection.</translation>
        </message>
        <message id="Gizli kelime alanı">
            <source />
            <translation>Hidden Keyword Field</translation>
        </message>
        <message id="Gizli kelime alanı, ilk 10 geçmişi, sürüm takvimi">
            <source />
            <translation>Hidden keyword field, top 10 history, release calendar</translation>
        </message>
        <message id="Grafik yarın">
            <source />
            <translation>Chart tomorrow</translation>
        </message>
        <message id="Gönder">
            <source />
            <translation>Send</translation>
        </message>
        <message id="Gönderildi.">
            <source />
            <translation>Sent.</translation>
        </message>
        <message id="Gönderilemedi (HTTP %lld).">
            <source />
            <translation>Not sent (HTTP %lld).</translation>
        </message>
        <message id="Gönderilemedi: %@">
            <source />
            <translation>Not sent: %@</translation>
        </message>
        <message id="Gönderiliyor…">
            <source />
            <translation>Sending…</translation>
        </message>
        <message id="Görsel metinleri">
            <source />
            <translation>Screenshot Text</translation>
        </message>
        <message id="Görsel: %lld">
            <source />
            <translation>Images: %lld</translation>
        </message>
        <message id="Görsel: %lld (değişti)">
            <source />
            <translation>Images: %lld (changed)</translation>
        </message>
        <message id="Görsel: %lld · v%@">
            <source />
            <translation>Screenshots: %lld · v%@</translation>
        </message>
        <message id="Görsel: %lld/10.">
            <source />
            <translation>Screenshots: %lld/10.</translation>
        </message>
        <message id="Görseller">
            <source />
            <translation>Visuals</translation>
        </message>
        <message id="Görsellerde yazı yok.">
            <source />
            <translation>No text in the screenshots.</translation>
        </message>
        <message id="Görsellerdeki yazılar">
            <source />
            <translation>Text in screenshots</translation>
        </message>
        <message id="Görselleri karşılaştır">
            <source />
            <translation>Compare screenshots</translation>
        </message>
        <message id="Görselleri oku">
            <source />
            <translation>Read screenshots</translation>
        </message>
        <message id="Görülen sürüm: %lld · Ortalama aralık (gün): %lld">
            <source />
            <translation>Versions seen: %lld · Average gap (days): %lld</translation>
        </message>
        <message id="Görünürlük">
            <source />
            <translation>Visibility</translation>
        </message>
        <message id="Göster">
            <source />
            <translation>Show</translation>
        </message>
        <message id="Güncelle">
            <source />
            <translation>Update</translation>
        </message>
        <message id="Güncelleme">
            <source />
            <translation>Updates</translation>
        </message>
        <message id="Güncelleme bilgisi okunamadı.">
            <source />
            <translation>The update information could not be read.</translation>
        </message>
        <message id="Güncelleme denetlenemedi">
            <source />
            <translation>Could not check for updates</translation>
        </message>
        <message id="Güncelleme sunucusuna ulaşılamadı.">
            <source />
            <translation>The update server could not be reached.</translation>
        </message>
        <message id="Güncellemeleri denetle…">
            <source />
            <translation>Check for Updates…</translation>
        </message>
        <message id="Güncellemeleri otomatik denetle">
            <source />
            <translation>Check for updates automatically</translation>
        </message>
        <message id="Güncellemesiz gün">
            <source />
            <translation>Days without update</translation>
        </message>
        <message id="Güncellik">
            <source />
            <translation>Freshness</translation>
        </message>
        <message id="Günlük indirme">
            <source />
            <translation>Daily downloads</translation>
        </message>
        <message id="Günlük sıra, fırsatlar ve uzun kuyruk kelimeler">
            <source />
            <translation>Daily ranks, opportunities and long-tail keywords</translation>
        </message>
        <message id="Günlük: genel listedeki sıradan (güç yasası).">
            <source />
            <translation>Daily: from the position in the overall chart (power law).</translation>
        </message>
        <message id="Günlük: son %lld gündeki puan artışı × 30-100.">
            <source />
            <translation>Daily: rise in ratings over the last %lld days × 30-100.</translation>
        </message>
        <message id="Hafta">
            <source />
            <translation>Week</translation>
        </message>
        <message id="Haftalık AI özeti">
            <source />
            <translation>Weekly AI summary</translation>
        </message>
        <message id="Haftalık AI özeti hazır. Bugün ekranında okuyabilirsin.">
            <source />
            <translation>Your weekly AI summary is ready. Read it on the Today screen.</translation>
        </message>
        <message id="Haftalık plan">
            <source />
            <translation>Weekly plan</translation>
        </message>
        <message id="Haftalık raporu PDF olarak kaydet (%@).">
            <source />
            <translation>Save the weekly report as a PDF (%@).</translation>
        </message>
        <message id="Hakkında">
            <source />
            <translation>About</translation>
        </message>
        <message id="Hazır etiketler">
            <source />
            <translation>Suggested tags</translation>
        </message>
        <message id="Henüz anahtar kelime yok">
            <source />
            <translation>No keywords yet</translation>
        </message>
        <message id="Henüz analiz yok">
            <source />
            <translation>No analysis yet</translation>
        </message>
        <message id="Henüz değişiklik yok">
            <source />
            <translation>No changes yet</translation>
        </message>
        <message id="Henüz kayıt yok">
            <source />
            <translation>No records yet</translation>
        </message>
        <message id="Henüz okuma yok">
            <source />
            <translation>Nothing read yet</translation>
        </message>
        <message id="Henüz yenilenmedi">
            <source />
            <translation>Not refreshed yet</translation>
        </message>
        <message id="Henüz özet yok.">
            <source />
            <translation>No summary yet.</translation>
        </message>
        <message id="Hepsini ekle">
            <source />
            <translation>Add all</translation>
        </message>
        <message id="Her yenilemede kelimelerin ilk 10'u kaydedilir. Yükselen rakipleri burada erkenden görürsün.">
            <source />
            <translation>Every refresh records the top 10 of your keywords. You see rising rivals here early.</translation>
        </message>
        <message id="Herkese açık yorumlar">
            <source />
            <translation>Public reviews</translation>
        </message>
        <message id="Issuer ID">
            <source />
            <translation>Issuer ID</translation>
        </message>
        <message id="Kaba tahmin. Gerçek sayı 3 kata kadar farklı olabilir.">
            <source />
            <translation>A rough estimate. The real figure can differ by up to 3 times.</translation>
        </message>
        <message id="Kaldır">
            <source />
            <translation>Remove</translation>
        </message>
        <message id="Kapalı. Claude bağlı olsa bile Zarvel verisini okuyamaz.">
            <source />
            <translation>Off. Even when connected, Claude cannot read Zarvel data.</translation>
        </message>
        <message id="Kapat">
            <source />
            <translation>Close</translation>
        </message>
        <message id="Kategori">
            <source />
            <translation>Category</translation>
        </message>
        <message id="Kategori sırası">
            <source />
            <translation>Category Rank</translation>
        </message>
        <message id="Kategori sırası geçmişi">
            <source />
            <translation>Category rank history</translation>
        </message>
        <message id="Kategori · %@">
            <source />
            <translation>Category · %@</translation>
        </message>
        <message id="Kaydedildi.">
            <source />
            <translation>Saved.</translation>
        </message>
        <message id="Kaydet">
            <source />
            <translation>Save</translation>
        </message>
        <message id="Kayıt ilk yenilemede başlar. Sıraları yenile (%@), yarın tekrar bak.">
            <source />
            <translation>Recording starts with the first refresh. Refresh the ranks (%@) and look again tomorrow.</translation>
        </message>
        <message id="Kayıtlı gün: %lld">
            <source />
            <translation>Recorded days: %lld</translation>
        </message>
        <message id="Kayıtlı gün: %lld. Apple alt başlığı paylaşmadığı için alt başlık izlenemiyor.">
            <source />
            <translation>Days recorded: %lld. The subtitle cannot be tracked because Apple does not share it.</translation>
        </message>
        <message id="Kelime">
            <source />
            <translation>Keyword</translation>
        </message>
        <message id="Kelime adda yok. Başlığa ya da alt başlığa eklemeyi düşün.">
            <source />
            <translation>The keyword is not in the name. Consider adding it to the title or subtitle.</translation>
        </message>
        <message id="Kelime alanı">
            <source />
            <translation>Keyword Field</translation>
        </message>
        <message id="Kelime alanı (virgülle ayır)">
            <source />
            <translation>Keyword field (comma-separated)</translation>
        </message>
        <message id="Kelime alanındaki tekrarlar">
            <source />
            <translation>Repeats in the keyword field</translation>
        </message>
        <message id="Kelime alanını kopyala">
            <source />
            <translation>Copy keyword field</translation>
        </message>
        <message id="Kelime bazında tahmin">
            <source />
            <translation>Estimate per keyword</translation>
        </message>
        <message id="Kelime boşluğu">
            <source />
            <translation>Keyword gap</translation>
        </message>
        <message id="Kelime ekle, virgülle ayır">
            <source />
            <translation>Add keywords, separated by commas</translation>
        </message>
        <message id="Kelime fikirleri">
            <source />
            <translation>Keyword ideas</translation>
        </message>
        <message id="Kelime kalmadı. Daha fazla kelime takip et.">
            <source />
            <translation>No words left. Track more keywords.</translation>
        </message>
        <message id="Kelime kapsama">
            <source />
            <translation>Keyword coverage</translation>
        </message>
        <message id="Kelime seç">
            <source />
            <translation>Choose a keyword</translation>
        </message>
        <message id="Kelime seçip tara">
            <source />
            <translation>Pick a keyword and scan</translation>
        </message>
        <message id="Kelime sırası değişti">
            <source />
            <translation>Word order changed</translation>
        </message>
        <message id="Kelime takibi">
            <source />
            <translation>Keyword tracking</translation>
        </message>
        <message id="Kelime uygulama adında geçiyor">
            <source />
            <translation>The keyword appears in the app's name</translation>
        </message>
        <message id="Kelime yok">
            <source />
            <translation>No keywords</translation>
        </message>
        <message id="Kelime: %lld">
            <source />
            <translation>Keywords: %lld</translation>
        </message>
        <message id="Kelimeler">
            <source />
            <translation>Keywords</translation>
        </message>
        <message id="Kelimeler bölümünden kelime ekle. Bu ekran ilk yenilemeden sonra dolar.">
            <source />
            <translation>Add keywords in the Keywords section. This page fills after the first refresh.</translation>
        </message>
        <message id="Kelimeler popülerliğe göre dağıtıldı. Başlıktaki kelimeler çıkarıldı, her kelime bir kez geçer.">
            <source />
            <translation>Words are spread by popularity. Title words are left out; each word appears once.</translation>
        </message>
        <message id="Kelimeler rakibin adından ve açıklamasından gelir. Rakibin önde olduğu kelimeler en üstte durur.">
            <source />
            <translation>Keywords come from the competitor's name and description. Keywords where the competitor leads are listed first.</translation>
        </message>
        <message id="Kelimeler › Fırsatlar ekranında rekabeti düşük kelimeleri bul.">
            <source />
            <translation>Find low-competition keywords in Keywords › Opportunities.</translation>
        </message>
        <message id="Kelimeleri ve sıra geçmişini CSV olarak dışa aktar (%@).">
            <source />
            <translation>Export keywords and rank history as CSV (%@).</translation>
        </message>
        <message id="Kelimeyi %lld ülkede tarar. Popülerliği yüksek, zorluğu düşük ve ilk 10'da olmadığın ülkeler fırsattır.">
            <source />
            <translation>Scans the keyword in %lld countries. Countries where it is popular, easy and you are not in the top 10 are opportunities.</translation>
        </message>
        <message id="Key ID">
            <source />
            <translation>Key ID</translation>
        </message>
        <message id="Keşfet">
            <source />
            <translation>Discover</translation>
        </message>
        <message id="Klasörü aç">
            <source />
            <translation>Open folder</translation>
        </message>
        <message id="Klavye kısayolları">
            <source />
            <translation>Keyboard shortcuts</translation>
        </message>
        <message id="Komut kopyalandı. Terminale yapıştır ve çalıştır.">
            <source />
            <translation>Command copied. Paste it into a terminal and run it.</translation>
        </message>
        <message id="Komutu kopyala">
            <source />
            <translation>Copy command</translation>
        </message>
        <message id="Kontrol et">
            <source />
            <translation>Check</translation>
        </message>
        <message id="Konum">
            <source />
            <translation>Location</translation>
        </message>
        <message id="Kopyala">
            <source />
            <translation>Copy</translation>
        </message>
        <message id="Kopyalandı">
            <source />
            <translation>Copied</translation>
        </message>
        <message id="Kullanıcı mutluyken SKStoreReviewController ile puan iste. Düşük puanlı yorumlara cevap ver.">
            <source />
            <translation>Ask for a rating with SKStoreReviewController when the user is happy. Reply to low-rated reviews.</translation>
        </message>
        <message id="Kullanılan: %lld/30 karakter.">
            <source />
            <translation>Used: %lld/30 characters.</translation>
        </message>
        <message id="Kök kelime (ör. focus)">
            <source />
            <translation>Seed word (e.g. focus)</translation>
        </message>
        <message id="Kök kelimenin sonuna a-z harflerini ekleyip Apple'ın önerilerini toplar.">
            <source />
            <translation>Adds the letters a-z after the seed word and collects Apple's suggestions.</translation>
        </message>
        <message id="Liste">
            <source />
            <translation>List</translation>
        </message>
        <message id="Liste bulunamadı">
            <source />
            <translation>No list found</translation>
        </message>
        <message id="Metin">
            <source />
            <translation>Text</translation>
        </message>
        <message id="Metin değişikliğinden önceki ve sonraki 7 günün sıralarını karşılaştırır. Kelime alanı değişikliği App Store'da görünmez, onu elle işaretle.">
            <source />
            <translation>Compares the ranks of the 7 days before and after a text change. A keyword field change is not visible on the App Store, so mark it by hand.</translation>
        </message>
        <message id="Metin ve Görseller">
            <source />
            <translation>Text and Visuals</translation>
        </message>
        <message id="Metin önerisi">
            <source />
            <translation>Listing text ideas</translation>
        </message>
        <message id="Mevsimsel kelime: %@">
            <source />
            <translation>Seasonal keyword: %@</translation>
        </message>
        <message id="Nasıl hesaplandı">
            <source />
            <translation>How it was calculated</translation>
        </message>
        <message id="Ne olur?">
            <source />
            <translation>What If?</translation>
        </message>
        <message id="Neden">
            <source />
            <translation>Reason</translation>
        </message>
        <message id="Neden: %@. Dosya şurada saklanıyor: %@">
            <source />
            <translation>Reason: %@. The file is kept at: %@</translation>
        </message>
        <message id="Nötr">
            <source />
            <translation>Neutral</translation>
        </message>
        <message id="O sürüm şurada saklanıyor: %@">
            <source />
            <translation>That version is kept at: %@</translation>
        </message>
        <message id="Olumlu">
            <source />
            <translation>Positive</translation>
        </message>
        <message id="Olumsuz">
            <source />
            <translation>Negative</translation>
        </message>
        <message id="Ortalama değişim">
            <source />
            <translation>Average change</translation>
        </message>
        <message id="Ortalama puan">
            <source />
            <translation>Average rating</translation>
        </message>
        <message id="Ortalama puan · son %lld">
            <source />
            <translation>Average rating · last %lld</translation>
        </message>
        <message id="Ortalama sıra">
            <source />
            <translation>Average rank</translation>
        </message>
        <message id="PDF dosyası (*.pdf)">
            <source />
            <translation>PDF file (*.pdf)</translation>
        </message>
        <message id="PDF oluşturulamadı.">
            <source />
            <translation>The PDF could not be created.</translation>
        </message>
        <message id="PDF rapor">
            <source />
            <translation>PDF report</translation>
        </message>
        <message id="PDF rapor…">
            <source />
            <translation>PDF Report…</translation>
        </message>
        <message id="Panoya kopyala">
            <source />
            <translation>Copy to the clipboard</translation>
        </message>
        <message id="Pencere kapanınca sistem tepsisinde çalıştığını bildir">
            <source />
            <translation>Tell me it keeps running in the tray when the window closes</translation>
        </message>
        <message id="Pencereyi kapat">
            <source />
            <translation>Close Window</translation>
        </message>
        <message id="Pop.">
            <source />
            <translation>Pop.</translation>
        </message>
        <message id="Popüler kelimelerinden hiçbiri başlıkta yok.">
            <source />
            <translation>None of your popular keywords is in the title.</translation>
        </message>
        <message id="Popüler olup ilk 10'u zayıf kalan kelimeler en iyi fırsatlardır. &quot;İlk 10 için&quot; sütunu, ilk 10'daki en zayıf uygulamanın puan sayısını gösterir.">
            <source />
            <translation>Popular keywords with a weak top 10 are the best opportunities. The "To reach top 10" column shows the rating count of the weakest app in the top 10.</translation>
        </message>
        <message id="Popüler ücretsiz uygulamalar">
            <source />
            <translation>Popular free apps</translation>
        </message>
        <message id="Popülerlik">
            <source />
            <translation>Popularity</translation>
        </message>
        <message id="Popülerlik (tahmin)">
            <source />
            <translation>Popularity (estimate)</translation>
        </message>
        <message id="Popülerlik değerleri (~) Zarvel tahminidir. Kaynak: App Store'un herkese açık arama sonuçları.">
            <source />
            <translation>Popularity values (~) are Zarvel estimates. Source: the App Store's public search results.</translation>
        </message>
        <message id="Popülerlik değerleri tahmindir (~).">
            <source />
            <translation>Popularity values are estimates (~).</translation>
        </message>
        <message id="Puan sayısı">
            <source />
            <translation>Number of ratings</translation>
        </message>
        <message id="Puan sayısı da sıralamayı etkiler. Puan isteme penceresini erken ve sık göster.">
            <source />
            <translation>The number of ratings also affects ranking. Show the rating prompt early and often.</translation>
        </message>
        <message id="Puan sayısı: %@.">
            <source />
            <translation>Ratings: %@.</translation>
        </message>
        <message id="Puan ve yorum">
            <source />
            <translation>Ratings and reviews</translation>
        </message>
        <message id="Puan: %@">
            <source />
            <translation>Ratings: %@</translation>
        </message>
        <message id="Puan: %@, -1 ile +1 arası · bu bilgisayarda hesaplanır">
            <source />
            <translation>Score: %@, from -1 to +1 · computed on this computer</translation>
        </message>
        <message id="Rakibin gizli kelime alanı">
            <source />
            <translation>Rival's hidden keyword field</translation>
        </message>
        <message id="Rakibin önde olduğu kelimeleri bul">
            <source />
            <translation>Find the keywords where a rival is ahead</translation>
        </message>
        <message id="Rakip">
            <source />
            <translation>Competitor</translation>
        </message>
        <message id="Rakip #%lld, sen #%lld. Rakibin gizli kelime alanına bak.">
            <source />
            <translation>Rival #%lld, you #%lld. Look at the rival's hidden keyword field.</translation>
        </message>
        <message id="Rakip #%lld, sen ilk 200'ün dışındasın. Rakibin gizli kelime alanına bak.">
            <source />
            <translation>Rival #%lld, you are outside the top 200. Look at the rival's hidden keyword field.</translation>
        </message>
        <message id="Rakip fırsatları">
            <source />
            <translation>Rival opportunities</translation>
        </message>
        <message id="Rakip okunuyor…">
            <source />
            <translation>Reading competitor…</translation>
        </message>
        <message id="Rakip seç">
            <source />
            <translation>Choose a rival</translation>
        </message>
        <message id="Rakip takibi">
            <source />
            <translation>Competitor tracking</translation>
        </message>
        <message id="Rakipler">
            <source />
            <translation>Rivals</translation>
        </message>
        <message id="Rakipler › Benzerler bölümünden ya da uygulama seçiciden rakip ekle.">
            <source />
            <translation>Add a rival from Rivals › Similar or from the app picker.</translation>
        </message>
        <message id="Rakiplerde var, sende yok">
            <source />
            <translation>Rivals have it, you don't</translation>
        </message>
        <message id="Rakiplerin 1-3 yıldızlı yorumlarından çıkan fırsatlar.">
            <source />
            <translation>Opportunities from rivals' 1-3 star reviews.</translation>
        </message>
        <message id="Rakiplerin düşük puanlı yorumu yok. Önce rakip uygulama ekle.">
            <source />
            <translation>Rivals have no low-rated reviews. Add a rival app first.</translation>
        </message>
        <message id="Rakiplerin ne sıklıkla güncelleme çıkardığını gösterir. Sık güncelleyen rakip çoğu zaman ASO üzerinde de çalışıyordur.">
            <source />
            <translation>Shows how often rivals release updates. A rival that updates often is usually working on ASO too.</translation>
        </message>
        <message id="Rapor">
            <source />
            <translation>Report</translation>
        </message>
        <message id="Rapor yazılamadı: %@">
            <source />
            <translation>Could not write the report: %@</translation>
        </message>
        <message id="Sayı, rakibin bu kelimeyi içeren aramalardaki en iyi sırası">
            <source />
            <translation>The number is the rival's best rank in searches with this word</translation>
        </message>
        <message id="Sağ üstten rakibi seçip taramayı başlat.">
            <source />
            <translation>Choose the rival at the top right and start the scan.</translation>
        </message>
        <message id="Sen">
            <source />
            <translation>You</translation>
        </message>
        <message id="Sen: %@">
            <source />
            <translation>You: %@</translation>
        </message>
        <message id="Sende %@ var. İndirme sayfası tarayıcıda açılır.">
            <source />
            <translation>You have %@. The download page opens in your browser.</translation>
        </message>
        <message id="Seni geçen rakipler">
            <source />
            <translation>Rivals ahead of you</translation>
        </message>
        <message id="Senin sıran">
            <source />
            <translation>Your rank</translation>
        </message>
        <message id="Senin uygulaman: %@★ · %@ puan">
            <source />
            <translation>Your app: %@★ · %@ ratings</translation>
        </message>
        <message id="Senin ve rakiplerinin App Store sayfaları">
            <source />
            <translation>Your and your rivals' App Store pages</translation>
        </message>
        <message id="Senin ve rakiplerinin görsellerini okumak için Görselleri oku düğmesine bas.">
            <source />
            <translation>Press Read screenshots to read your and your rivals' screenshots.</translation>
        </message>
        <message id="Senin ve rakiplerinin yorumlarında en sık geçen ifadeler.">
            <source />
            <translation>The phrases that occur most in your and your rivals' reviews.</translation>
        </message>
        <message id="Seç">
            <source />
            <translation>Choose</translation>
        </message>
        <message id="Seçili kelime: %lld">
            <source />
            <translation>Selected keywords: %lld</translation>
        </message>
        <message id="Seçilmedi">
            <source />
            <translation>Not chosen</translation>
        </message>
        <message id="Seçtiğin kelimede App Store'daki ilk 50 uygulama">
            <source />
            <translation>The top 50 apps on the App Store for the keyword you selected</translation>
        </message>
        <message id="Seç…">
            <source />
            <translation>Choose…</translation>
        </message>
        <message id="Silindi: %@">
            <source />
            <translation>Removed: %@</translation>
        </message>
        <message id="Simülatör takip ettiğin kelimeleri kullanır. Önce bu ülkede kelime takip et.">
            <source />
            <translation>The simulator uses the keywords you track. Track keywords in this country first.</translation>
        </message>
        <message id="Sistem dili">
            <source />
            <translation>System language</translation>
        </message>
        <message id="Skor, Apple'ın açık verisine ve Zarvel'in kurallarına dayanır. Apple'ın gerçek sıralama algoritması gizlidir.">
            <source />
            <translation>The score is based on Apple's public data and Zarvel's rules. Apple's real ranking algorithm is secret.</translation>
        </message>
        <message id="Slack / Discord">
            <source />
            <translation>Slack / Discord</translation>
        </message>
        <message id="Son 7 gün · tüm kelimeler">
            <source />
            <translation>Last 7 days · all keywords</translation>
        </message>
        <message id="Son 7 günde değişiklik yok.">
            <source />
            <translation>No changes in the last 7 days.</translation>
        </message>
        <message id="Son 7 günde yeni giren yok.">
            <source />
            <translation>No new entries in the last 7 days.</translation>
        </message>
        <message id="Son 7 gündeki metin değişiklikleri">
            <source />
            <translation>Listing changes in the last 7 days</translation>
        </message>
        <message id="Son güncelleme %lld gün önce.">
            <source />
            <translation>Last update %lld days ago.</translation>
        </message>
        <message id="Son kontrol">
            <source />
            <translation>Last check</translation>
        </message>
        <message id="Son kontrol: %@">
            <source />
            <translation>Last checked: %@</translation>
        </message>
        <message id="Son yenileme: %@">
            <source />
            <translation>Last refresh: %@</translation>
        </message>
        <message id="Sonra">
            <source />
            <translation>Later</translation>
        </message>
        <message id="Sonuç yok">
            <source />
            <translation>No Results</translation>
        </message>
        <message id="Sonuç yok. Başka ad dene ya da platformu değiştir.">
            <source />
            <translation>No results. Try another name or switch the platform.</translation>
        </message>
        <message id="Sonuç: belirgin etki yok.">
            <source />
            <translation>Result: no clear impact.</translation>
        </message>
        <message id="Sonuç: bu değişiklik işe yaradı.">
            <source />
            <translation>Result: this change worked.</translation>
        </message>
        <message id="Sonuç: bu değişiklik sıraları düşürdü. Geri almayı düşün.">
            <source />
            <translation>Result: this change lowered the ranks. Consider reverting it.</translation>
        </message>
        <message id="Sonuçlar">
            <source />
            <translation>Results</translation>
        </message>
        <message id="Sunucunun cevabı beklenenden büyük; istek durduruldu.">
            <source />
            <translation>The server's answer is larger than expected; the request was stopped.</translation>
        </message>
        <message id="Sürüm">
            <source />
            <translation>Version</translation>
        </message>
        <message id="Sürüm %@">
            <source />
            <translation>Version %@</translation>
        </message>
        <message id="Sürüm %@ (%@)">
            <source />
            <translation>Version %@ (%@)</translation>
        </message>
        <message id="Sürüm %@ en yeni sürüm.">
            <source />
            <translation>Version %@ is the newest version.</translation>
        </message>
        <message id="Sürüm notları">
            <source />
            <translation>Release notes</translation>
        </message>
        <message id="Sürüm notları dolu.">
            <source />
            <translation>Release notes are filled in.</translation>
        </message>
        <message id="Sürüm notları çok kısa: %lld karakter.">
            <source />
            <translation>Release notes are very short: %lld characters.</translation>
        </message>
        <message id="Sürüm notlarına neyin değiştiğini yaz. &quot;Hata düzeltmeleri&quot; dönüşümü düşürür.">
            <source />
            <translation>Write what changed in the release notes. "Bug fixes" lowers conversion.</translation>
        </message>
        <message id="Sürüm takvimi">
            <source />
            <translation>Release Calendar</translation>
        </message>
        <message id="Sıra">
            <source />
            <translation>Rank</translation>
        </message>
        <message id="Sıra aranıyor: %@">
            <source />
            <translation>Checking rank: %@</translation>
        </message>
        <message id="Sıra değişiklikleri, rakip uyarıları ve haftalık özet bu kanala da gider. Mesajlar yalnız bu adrese gider.">
            <source />
            <translation>Rank changes, rival alerts and the weekly summary also go to this channel. Messages go only to this address.</translation>
        </message>
        <message id="Sıra değişimlerine göre bu hafta yapılacak 5 iş.">
            <source />
            <translation>5 jobs for this week based on rank changes.</translation>
        </message>
        <message id="Sıralama geçmişi">
            <source />
            <translation>Rank history</translation>
        </message>
        <message id="Sıralama geçmişi · %@">
            <source />
            <translation>Rank history · %@</translation>
        </message>
        <message id="Sıralandığı arama: %lld">
            <source />
            <translation>Searches it ranks in: %lld</translation>
        </message>
        <message id="Sıralandığı aramalar">
            <source />
            <translation>Searches it ranks in</translation>
        </message>
        <message id="Sıralar arka planda yenilenmeye devam eder. Pencereyi açmak ya da çıkmak için sistem tepsisindeki ikona tıkla.">
            <source />
            <translation>Ranks keep refreshing in the background. Click the tray icon to open the window or quit.</translation>
        </message>
        <message id="Sıraları yenile">
            <source />
            <translation>Refresh ranks</translation>
        </message>
        <message id="Sıran">
            <source />
            <translation>Your rank</translation>
        </message>
        <message id="Sıran olmayan kelime: %lld">
            <source />
            <translation>Keywords without a rank: %lld</translation>
        </message>
        <message id="Sıran: #%lld. Kelime başlıkta yok, başlığa ya da alt başlığa ekle.">
            <source />
            <translation>Your rank: #%lld. The keyword is not in the title; add it to the title or subtitle.</translation>
        </message>
        <message id="Sığmadı">
            <source />
            <translation>Did not fit</translation>
        </message>
        <message id="Tahmin">
            <source />
            <translation>Estimate</translation>
        </message>
        <message id="Tahmini kelime alanı">
            <source />
            <translation>Estimated keyword field</translation>
        </message>
        <message id="Takibe ekle">
            <source />
            <translation>Add to tracking</translation>
        </message>
        <message id="Takip başladığından beri yeni sürüm çıkmadı.">
            <source />
            <translation>No new version since tracking began.</translation>
        </message>
        <message id="Takip edilen kelime">
            <source />
            <translation>Tracked keywords</translation>
        </message>
        <message id="Takip edilen kelime yok">
            <source />
            <translation>No tracked keywords</translation>
        </message>
        <message id="Takip edilen kelime: %lld.">
            <source />
            <translation>Tracked keywords: %lld.</translation>
        </message>
        <message id="Takip edilen rakip: %lld.">
            <source />
            <translation>Tracked competitors: %lld.</translation>
        </message>
        <message id="Takip edilen uygulama: %lld">
            <source />
            <translation>Tracked apps: %lld</translation>
        </message>
        <message id="Takip edilenler">
            <source />
            <translation>Tracked</translation>
        </message>
        <message id="Takip et">
            <source />
            <translation>Track</translation>
        </message>
        <message id="Takip ettiğin başka uygulama bu kelimede ilk 200'de yok. Rakip eklemek için + düğmesine bas.">
            <source />
            <translation>None of the other apps you track is in the top 200 for this keyword. Press the + button to add a rival.</translation>
        </message>
        <message id="Takip ettiğin kelime: %lld. 20-50 kelimeyle tablo netleşir, Fikirler düğmesini kullan.">
            <source />
            <translation>Keywords tracked: %lld. With 20-50 keywords the picture gets clear; use the Ideas button.</translation>
        </message>
        <message id="Takip ettiğin kelimeleri ve Apple önerilerini arayıp rakibin sırasını kaydeder.">
            <source />
            <translation>Searches your tracked keywords and Apple's suggestions and records the rival's rank.</translation>
        </message>
        <message id="Takip ettiğin kelimelerin ilk 10'una bakmak için Analiz et düğmesine bas.">
            <source />
            <translation>Press Analyse to look at the top 10 of your tracked keywords.</translation>
        </message>
        <message id="Takip ettiğin rakipler hiçbir kelimede önünde değil.">
            <source />
            <translation>Your tracked rivals are ahead of you on no keyword.</translation>
        </message>
        <message id="Takipte">
            <source />
            <translation>Tracking</translation>
        </message>
        <message id="Tamam">
            <source />
            <translation>OK</translation>
        </message>
        <message id="Tamamen bu bilgisayarda çalışır">
            <source />
            <translation>Runs entirely on this computer</translation>
        </message>
        <message id="Tara">
            <source />
            <translation>Scan</translation>
        </message>
        <message id="Tarama">
            <source />
            <translation>Scan</translation>
        </message>
        <message id="Tarama yaklaşık %lld saniye sürer.">
            <source />
            <translation>The scan takes about %lld seconds.</translation>
        </message>
        <message id="Taramayı başlat">
            <source />
            <translation>Start scan</translation>
        </message>
        <message id="Tarih">
            <source />
            <translation>Date</translation>
        </message>
        <message id="Tarih bilinmiyor.">
            <source />
            <translation>Date unknown.</translation>
        </message>
        <message id="Taslak yaz">
            <source />
            <translation>Write draft</translation>
        </message>
        <message id="Tekrar. Bu kelime başlıkta, alt başlıkta ya da kelime alanında zaten var.">
            <source />
            <translation>Repeat. This word is already in the title, subtitle or keyword field.</translation>
        </message>
        <message id="Top Charts ilk 200 · günde bir kez kaydedilir">
            <source />
            <translation>Top Charts top 200 · recorded once a day</translation>
        </message>
        <message id="Toplam indirme · %@">
            <source />
            <translation>Total downloads · %@</translation>
        </message>
        <message id="Toplam kelime: %lld">
            <source />
            <translation>Total keywords: %lld</translation>
        </message>
        <message id="Toplam: puan sayısı × 30-100.">
            <source />
            <translation>Total: number of ratings × 30-100.</translation>
        </message>
        <message id="Tüm fırsatları takip et">
            <source />
            <translation>Track all opportunities</translation>
        </message>
        <message id="Tüm sıralamaları yenile">
            <source />
            <translation>Refresh All Rankings</translation>
        </message>
        <message id="Tüm sıraları şimdi yenile (%@). Uygulama açıkken sıralar günde bir kez kendiliğinden yenilenir.">
            <source />
            <translation>Refresh all ranks now (%@). While the app is open, ranks refresh by themselves once a day.</translation>
        </message>
        <message id="Tüm yorumlar">
            <source />
            <translation>All reviews</translation>
        </message>
        <message id="Tümü">
            <source />
            <translation>All</translation>
        </message>
        <message id="Uygulama">
            <source />
            <translation>App</translation>
        </message>
        <message id="Uygulama adı, App Store ID'si ya da linki">
            <source />
            <translation>App name, App Store ID or link</translation>
        </message>
        <message id="Uygulama bu ülkede kategorisinde ilk 200'de değil.">
            <source />
            <translation>The app is not in its category's top 200 in this country.</translation>
        </message>
        <message id="Uygulama değiştir ya da ekle">
            <source />
            <translation>Switch or add an app</translation>
        </message>
        <message id="Uygulama ekle">
            <source />
            <translation>Add App</translation>
        </message>
        <message id="Uygulama ekle…">
            <source />
            <translation>Add App…</translation>
        </message>
        <message id="Uygulama seç">
            <source />
            <translation>Choose an App</translation>
        </message>
        <message id="Uygulama yenileniyor: %@">
            <source />
            <translation>Refreshing app: %@</translation>
        </message>
        <message id="Uygulama yok">
            <source />
            <translation>No App</translation>
        </message>
        <message id="Uygulama: %lld">
            <source />
            <translation>Apps: %lld</translation>
        </message>
        <message id="Uygulama: %lld · Kelime: %lld">
            <source />
            <translation>Apps: %lld · Keywords: %lld</translation>
        </message>
        <message id="Uygulamalar">
            <source />
            <translation>Apps</translation>
        </message>
        <message id="Uygulamanı ya da rakibini adıyla, ID'siyle veya App Store linkiyle ekle.">
            <source />
            <translation>Add your app or a rival by name, ID or App Store link.</translation>
        </message>
        <message id="Uygulamanın adı, sürümü ya da açıklaması değişince burada görünür. Kelime alanını değiştirdiysen yukarıdaki düğmeyle işaretle.">
            <source />
            <translation>Shows up here when the app's name, version or description changes. If you changed the keyword field, mark it with the button above.</translation>
        </message>
        <message id="Uygulamanın bütün kelimeleri ve sıra geçmişi silinir. Bu işlem geri alınamaz.">
            <source />
            <translation>All of the app's keywords and rank history will be deleted. This cannot be undone.</translation>
        </message>
        <message id="Uygulamanın yeri değişti">
            <source />
            <translation>The app has moved</translation>
        </message>
        <message id="Uygulamayı kaldır">
            <source />
            <translation>Remove app</translation>
        </message>
        <message id="Uzun kuyruk">
            <source />
            <translation>Long tail</translation>
        </message>
        <message id="Varsayılan ülke">
            <source />
            <translation>Default country</translation>
        </message>
        <message id="Vazgeç">
            <source />
            <translation>Cancel</translation>
        </message>
        <message id="Vendor Number">
            <source />
            <translation>Vendor Number</translation>
        </message>
        <message id="Veri">
            <source />
            <translation>Data</translation>
        </message>
        <message id="Veri bekleniyor. Etki, değişiklikten 2 gün sonra hesaplanır.">
            <source />
            <translation>Waiting for data. The impact is calculated 2 days after the change.</translation>
        </message>
        <message id="Veri dosyası">
            <source />
            <translation>Data file</translation>
        </message>
        <message id="Veri dosyası iCloud Drive › Zarvel klasörüne taşınır ve aynı Apple hesabındaki bilgisayarlarında görünür. İki bilgisayarda aynı anda yenileme yapma.">
            <source />
            <translation>The data file moves to iCloud Drive › Zarvel and appears on your computers with the same Apple account. Do not refresh on two computers at once.</translation>
        </message>
        <message id="Veri dosyası okunamadı">
            <source />
            <translation>The data file could not be read</translation>
        </message>
        <message id="Veri dosyasını başka bir program değiştirmişti">
            <source />
            <translation>Another program had changed the data file</translation>
        </message>
        <message id="Veri kaynağı: App Store'un herkese açık servisleri">
            <source />
            <translation>Data source: the App Store's public services</translation>
        </message>
        <message id="Veri yok">
            <source />
            <translation>No data</translation>
        </message>
        <message id="Veri: %lld gün">
            <source />
            <translation>Data: %lld days</translation>
        </message>
        <message id="Veriler kaydedilemedi">
            <source />
            <translation>Couldn't save your data</translation>
        </message>
        <message id="Verilerde JSON olarak yazılamayan bir değer var">
            <source />
            <translation>The data holds a value that can't be written as JSON</translation>
        </message>
        <message id="Verileri iCloud Drive'da tut">
            <source />
            <translation>Keep data in iCloud Drive</translation>
        </message>
        <message id="Verilerin bu bilgisayarda kalır. Hesap yok, veri toplamayız. Zarvel yalnız App Store'un herkese açık verisini ve güncelleme için sürüm bilgisini okur.">
            <source />
            <translation>Your data stays on this computer. No account, we collect no data. Zarvel only reads the App Store's public data and, for updates, version information.</translation>
        </message>
        <message id="Verine göre ilk 3 iş">
            <source />
            <translation>Top 3 jobs from your data</translation>
        </message>
        <message id="Webhook adresi">
            <source />
            <translation>Webhook address</translation>
        </message>
        <message id="Yalnızca bu alanın kontrollerini göster">
            <source />
            <translation>Show only this area's checks</translation>
        </message>
        <message id="Yalnızca bu bilgisayar">
            <source />
            <translation>This computer only</translation>
        </message>
        <message id="Yalnızca cevapsız">
            <source />
            <translation>Unanswered only</translation>
        </message>
        <message id="Yapılacak: %lld">
            <source />
            <translation>To do: %lld</translation>
        </message>
        <message id="Yeni">
            <source />
            <translation>New</translation>
        </message>
        <message id="Yeni dil, uygulama yeniden açılınca geçerli olur.">
            <source />
            <translation>The new language applies when the app is reopened.</translation>
        </message>
        <message id="Yeni etiket">
            <source />
            <translation>New tag</translation>
        </message>
        <message id="Yeni eşleşme: %@">
            <source />
            <translation>New match: %@</translation>
        </message>
        <message id="Yeni metin">
            <source />
            <translation>New text</translation>
        </message>
        <message id="Yeni metin, takip ettiğin kelimelerde bir şey değiştirmiyor.">
            <source />
            <translation>The new text changes nothing for the keywords you track.</translation>
        </message>
        <message id="Yeni metni sıfırla">
            <source />
            <translation>Reset new text</translation>
        </message>
        <message id="Yeni metni yayımlamadan önce dene. Takip ettiğin her kelime için yaklaşık sıra tahmini görürsün.">
            <source />
            <translation>Try the new text before publishing it. You see an approximate rank estimate for every keyword you track.</translation>
        </message>
        <message id="Yeni pencere">
            <source />
            <translation>New Window</translation>
        </message>
        <message id="Yeni sürüm yayımla. Güncel uygulamalar daha iyi sıralanır, metni değiştirmek için de fırsat olur.">
            <source />
            <translation>Publish a new version. Up-to-date apps rank better, and it is a chance to change the text too.</translation>
        </message>
        <message id="Yeniden analiz et">
            <source />
            <translation>Analyse again</translation>
        </message>
        <message id="Yeniden aç">
            <source />
            <translation>Reopen</translation>
        </message>
        <message id="Yeniden oluştur">
            <source />
            <translation>Regenerate</translation>
        </message>
        <message id="Yeniden tara">
            <source />
            <translation>Scan again</translation>
        </message>
        <message id="Yenile">
            <source />
            <translation>Refresh</translation>
        </message>
        <message id="Yenileniyor: %@">
            <source />
            <translation>Refreshing: %@</translation>
        </message>
        <message id="Yerel">
            <source />
            <translation>Local</translation>
        </message>
        <message id="Yerelleştirme">
            <source />
            <translation>Localization</translation>
        </message>
        <message id="Yeterli">
            <source />
            <translation>Enough</translation>
        </message>
        <message id="Yorum cevabı gönderilemedi">
            <source />
            <translation>Couldn't send the review reply</translation>
        </message>
        <message id="Yorum cevapları ve satış verisi için gerekir. Anahtarı App Store Connect'te Users and Access › Integrations bölümünde oluştur. .p8 dosyası bu bilgisayardan çıkmaz.">
            <source />
            <translation>Needed for review replies and sales data. Create the key in App Store Connect under Users and Access › Integrations. The .p8 file never leaves this computer.</translation>
        </message>
        <message id="Yorum özeti">
            <source />
            <translation>Review summary</translation>
        </message>
        <message id="Yorum: %@">
            <source />
            <translation>Reviews: %@</translation>
        </message>
        <message id="Yorum: %lld">
            <source />
            <translation>Reviews: %lld</translation>
        </message>
        <message id="Yoruma cevap">
            <source />
            <translation>Reply to review</translation>
        </message>
        <message id="Yorumlar">
            <source />
            <translation>Reviews</translation>
        </message>
        <message id="Yorumlardan kelime">
            <source />
            <translation>Words from reviews</translation>
        </message>
        <message id="Yorumları tara">
            <source />
            <translation>Scan reviews</translation>
        </message>
        <message id="Yorumları tara düğmesine bas.">
            <source />
            <translation>Press Scan reviews.</translation>
        </message>
        <message id="Yukarıya kelime yaz ya da bir öneriye tıkla. Zarvel, ilk 200 sonuç içindeki sıranı bulur.">
            <source />
            <translation>Type a keyword above or click a suggestion. Zarvel finds your rank within the top 200 results.</translation>
        </message>
        <message id="Yüklü değil">
            <source />
            <translation>Not installed</translation>
        </message>
        <message id="Yüksek">
            <source />
            <translation>High</translation>
        </message>
        <message id="Yükselen">
            <source />
            <translation>Rising</translation>
        </message>
        <message id="Yükselen kelime">
            <source />
            <translation>Rising keywords</translation>
        </message>
        <message id="Yıldız dağılımı">
            <source />
            <translation>Star distribution</translation>
        </message>
        <message id="Yıldız: %@">
            <source />
            <translation>Stars: %@</translation>
        </message>
        <message id="Zarvel">
            <source />
            <translation>Zarvel</translation>
        </message>
        <message id="Zarvel %@ hazır">
            <source />
            <translation>Zarvel %@ is available</translation>
        </message>
        <message id="Zarvel bağlantısı çalışıyor.">
            <source />
            <translation>Zarvel connection works.</translation>
        </message>
        <message id="Zarvel bu veri klasöründe zaten çalışıyor">
            <source />
            <translation>Zarvel is already running on this data folder</translation>
        </message>
        <message id="Zarvel güncel">
            <source />
            <translation>Zarvel is up to date</translation>
        </message>
        <message id="Zarvel günde bir kez %@ adresinden yalnız sürüm bilgisini okur. Kişisel veri gönderilmez.">
            <source />
            <translation>Once a day Zarvel reads only version information from %@. No personal data is sent.</translation>
        </message>
        <message id="Zarvel hakkında">
            <source />
            <translation>About Zarvel</translation>
        </message>
        <message id="Zarvel raporu">
            <source />
            <translation>Zarvel Report</translation>
        </message>
        <message id="Zarvel sistem tepsisinde çalışıyor">
            <source />
            <translation>Zarvel is running in the tray</translation>
        </message>
        <message id="Zarvel · değişiklik: %lld">
            <source />
            <translation>Zarvel · changes: %lld</translation>
        </message>
        <message id="Zarvel'den çık">
            <source />
            <translation>Quit Zarvel</translation>
        </message>
        <message id="Zarvel-Rapor-%@.pdf">
            <source />
            <translation>Zarvel-Report-%@.pdf</translation>
        </message>
        <message id="Zaten takipte">
            <source />
            <translation>Already tracked</translation>
        </message>
        <message id="Zorluk">
            <source />
            <translation>Difficulty</translation>
        </message>
        <message id="alt başlık">
            <source />
            <translation>subtitle</translation>
        </message>
        <message id="başlık">
            <source />
            <translation>title</translation>
        </message>
        <message id="evet">
            <source />
            <translation>yes</translation>
        </message>
        <message id="genel">
            <source />
            <translation>generic</translation>
        </message>
        <message id="hayır">
            <source />
            <translation>no</translation>
        </message>
        <message id="iCloud">
            <source />
            <translation>iCloud</translation>
        </message>
        <message id="iCloud Drive bu bilgisayarda bulunamadı. Zarvel onu %@ klasöründe arar: bu klasörü iCloud Drive ile eşitle ve tekrar dene.">
            <source />
            <translation>iCloud Drive was not found on this computer. Zarvel looks for it in the folder %@: sync that folder with iCloud Drive, then try again.</translation>
        </message>
        <message id="içeriği bozuk ya da eksik">
            <source />
            <translation>its content is damaged or incomplete</translation>
        </message>
        <message id="kelime alanı">
            <source />
            <translation>keyword field</translation>
        </message>
        <message id="marka">
            <source />
            <translation>brand</translation>
        </message>
        <message id="popülerlik × sıra">
            <source />
            <translation>popularity × rank</translation>
        </message>
        <message id="rakip">
            <source />
            <translation>competitor</translation>
        </message>
        <message id="uzun kuyruk">
            <source />
            <translation>long tail</translation>
        </message>
        <message id="yok">
            <source />
            <translation>none</translation>
        </message>
        <message id="~%lld">
            <source />
            <translation>~%lld</translation>
        </message>
        <message id="· %@">
            <source />
            <translation>· %@</translation>
        </message>
        <message id="· ★ %.1f (%@)">
            <source />
            <translation>· ★ %.1f (%@)</translation>
        </message>
        <message id="Çapraz yerelleştirme">
            <source />
            <translation>Cross-localisation</translation>
        </message>
        <message id="Çık">
            <source />
            <translation>Quit</translation>
        </message>
        <message id="Çıkanlar: %@">
            <source />
            <translation>Dropped out: %@</translation>
        </message>
        <message id="Önce + düğmesiyle rakip uygulama ekle.">
            <source />
            <translation>First add a competitor app with the + button.</translation>
        </message>
        <message id="Önce Ayarlar'dan (%@) Claude API anahtarını ekle.">
            <source />
            <translation>First add your Claude API key in Settings (%@).</translation>
        </message>
        <message id="Önce Ayarlar'dan Claude API anahtarını ekle.">
            <source />
            <translation>First add your Claude API key in Settings.</translation>
        </message>
        <message id="Önce bu ülkede kelime takip et.">
            <source />
            <translation>Track keywords in this country first.</translation>
        </message>
        <message id="Önce popüler kelime bul.">
            <source />
            <translation>Find popular keywords first.</translation>
        </message>
        <message id="Önce rakip ekle">
            <source />
            <translation>Add a rival first</translation>
        </message>
        <message id="Öndesin">
            <source />
            <translation>You're ahead</translation>
        </message>
        <message id="Önemli eksikler var">
            <source />
            <translation>Important things are missing</translation>
        </message>
        <message id="Öneri: %lld">
            <source />
            <translation>Suggestions: %lld</translation>
        </message>
        <message id="Önerilen kelime alanı">
            <source />
            <translation>Suggested keyword field</translation>
        </message>
        <message id="Önündeki uygulamalara bak. Metinlerini yeni değiştirmiş olabilirler.">
            <source />
            <translation>Look at the apps ahead of you. They may have just changed their texts.</translation>
        </message>
        <message id="Özet yazılıyor">
            <source />
            <translation>Writing the summary</translation>
        </message>
        <message id="Ücretli uygulama: gelir tahmini için günlük indirme tahmini gerekir.">
            <source />
            <translation>Paid app: a revenue estimate needs a daily download estimate.</translation>
        </message>
        <message id="Ücretli uygulama: günde ~%lld-%lld. Apple payı düşüldü, uygulama içi satın almalar dahil değil.">
            <source />
            <translation>Paid app: ~%lld-%lld a day. Apple's share deducted, in-app purchases not included.</translation>
        </message>
        <message id="Ücretsiz uygulama: gelir, uygulama içi satın almalara bağlı. Bu veri herkese açık değil. Kendi uygulaman için App Store Connect sekmesine bak.">
            <source />
            <translation>Free app: revenue depends on in-app purchases. This data is not public. For your own app, see the App Store Connect tab.</translation>
        </message>
        <message id="Ücretsiz uygulamalar ücretsiz listede, ücretli olanlar ücretli listede aranır.">
            <source />
            <translation>Free apps are looked up in the free chart, paid apps in the paid chart.</translation>
        </message>
        <message id="Ülke">
            <source />
            <translation>Country</translation>
        </message>
        <message id="Ülke ara">
            <source />
            <translation>Search countries</translation>
        </message>
        <message id="Ülke fırsat haritası">
            <source />
            <translation>Country opportunity map</translation>
        </message>
        <message id="Ülke seç. Sıralar ve yorumlar seçili ülkenin App Store'undan gelir.">
            <source />
            <translation>Choose a country. Ranks and reviews come from the selected country's App Store.</translation>
        </message>
        <message id="Ülkeler">
            <source />
            <translation>Countries</translation>
        </message>
        <message id="Ülkelere göre">
            <source />
            <translation>By country</translation>
        </message>
        <message id="öncelikli">
            <source />
            <translation>priority</translation>
        </message>
        <message id="İlk 10">
            <source />
            <translation>Top 10</translation>
        </message>
        <message id="İlk 10 geçmişi">
            <source />
            <translation>Top 10 History</translation>
        </message>
        <message id="İlk 10 için">
            <source />
            <translation>To reach top 10</translation>
        </message>
        <message id="İlk 10 ort.">
            <source />
            <translation>Top 10 avg.</translation>
        </message>
        <message id="İlk 10 ülkede takip et">
            <source />
            <translation>Track in the top 10 countries</translation>
        </message>
        <message id="İlk 10'a yeni girenler">
            <source />
            <translation>New in the top 10</translation>
        </message>
        <message id="İlk 10'da olduğun kelime: %lld.">
            <source />
            <translation>Keywords in the top 10: %lld.</translation>
        </message>
        <message id="İlk 10'daki kelimeler">
            <source />
            <translation>Keywords in the top 10</translation>
        </message>
        <message id="İlk 10: %@">
            <source />
            <translation>Top 10: %@</translation>
        </message>
        <message id="İlk 170 karakterde ana kelimelerin yok.">
            <source />
            <translation>Your main keywords are not in the first 170 characters.</translation>
        </message>
        <message id="İlk 200'de: %lld/%lld">
            <source />
            <translation>In top 200: %lld/%lld</translation>
        </message>
        <message id="İlk 200'den çıkabilecek: %lld">
            <source />
            <translation>May leave the top 200: %lld</translation>
        </message>
        <message id="İlk 50">
            <source />
            <translation>Top 50</translation>
        </message>
        <message id="İlk 50'de olduğun kelimeler: %@">
            <source />
            <translation>Keywords where you are in the top 50: %@</translation>
        </message>
        <message id="İlk 50'de olmadığın kelimeleri kelime alanına ekle ya da daha uzun ifadelerle değiştir.">
            <source />
            <translation>Add the keywords where you are not in the top 50 to the keyword field, or replace them with longer phrases.</translation>
        </message>
        <message id="İlk 50: %lld">
            <source />
            <translation>Top 50: %lld</translation>
        </message>
        <message id="İlk kayıt bir sonraki yenilemede alınır.">
            <source />
            <translation>The first record is taken at the next refresh.</translation>
        </message>
        <message id="İlk kayıt: %@. Sonraki değişiklikler burada görünür.">
            <source />
            <translation>First record: %@. Later changes show up here.</translation>
        </message>
        <message id="İlk satırda ana kelime var.">
            <source />
            <translation>The first line has a main keyword.</translation>
        </message>
        <message id="İndirme sayfasını aç">
            <source />
            <translation>Open download page</translation>
        </message>
        <message id="İndirme tahmini">
            <source />
            <translation>Download Estimate</translation>
        </message>
        <message id="İstek iptal edildi.">
            <source />
            <translation>The request was cancelled.</translation>
        </message>
        <message id="İstek sınırı doldu. Biraz sonra tekrar dene.">
            <source />
            <translation>Request limit reached. Try again a little later.</translation>
        </message>
        <message id="İstek zaman aşımına uğradı.">
            <source />
            <translation>The request timed out.</translation>
        </message>
        <message id="İyi, ama gelişecek yer var">
            <source />
            <translation>Good, but there is room to grow</translation>
        </message>
        <message id="İzin iste">
            <source />
            <translation>Ask for permission</translation>
        </message>
        <message id="İzleme">
            <source />
            <translation>Tracking</translation>
        </message>
        <message id="İçerik">
            <source />
            <translation>Contents</translation>
        </message>
        <message id="İşareti kaldır">
            <source />
            <translation>Remove mark</translation>
        </message>
        <message id="Şimdi">
            <source />
            <translation>Now</translation>
        </message>
        <message id="Şimdi denetle">
            <source />
            <translation>Check now</translation>
        </message>
        <message id="Şimdi oluştur">
            <source />
            <translation>Create now</translation>
        </message>
        <message id="Şimdiki metin">
            <source />
            <translation>Current text</translation>
        </message>
        <message id="Şimdiki metinde var, yeni metinde yok.">
            <source />
            <translation>In the current text, not in the new one.</translation>
        </message>
    </context>
</TS>
