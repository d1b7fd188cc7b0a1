<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
    <context>
        <name />
        <message id="&quot;%@&quot; kelimesini başlığa ekle. Sıralamayı en çok başlık etkiler.">
            <source />
            <translation>Add "%@" to the title. The title affects ranking the most.</translation>
        </message>
        <message id="#%lld">
            <source />
            <translation>#%lld</translation>
        </message>
        <message id="%@ kaldırılsın mı?">
            <source />
            <translation>Remove %@?</translation>
        </message>
        <message id="%@ seni geçti · %@ · rakip #%lld, sen %@">
            <source />
            <translation>%@ passed you · %@ · rival #%lld, you %@</translation>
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
        <message id="%lld">
            <source />
            <translation>%lld</translation>
        </message>
        <message id="%lld/100">
            <source />
            <translation>%lld/100</translation>
        </message>
        <message id="200+">
            <source />
            <translation>200+</translation>
        </message>
        <message id="AI Asistan">
            <source />
            <translation>AI Assistant</translation>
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
        <message id="App Store cevabı okunamadı.">
            <source />
            <translation>The App Store answer could not be read.</translation>
        </message>
        <message id="App Store sayfanı 12 maddede denetler">
            <source />
            <translation>Audits your App Store page on 12 points</translation>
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
        <message id="Aramayı temizle">
            <source />
            <translation>Clear search</translation>
        </message>
        <message id="Ayarlar">
            <source />
            <translation>Settings</translation>
        </message>
        <message id="Ayarlar (⌘,)">
            <source />
            <translation>Settings (Ctrl+,)</translation>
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
        <message id="Bağlantı hatası: %@">
            <source />
            <translation>Connection error: %@</translation>
        </message>
        <message id="Bağımsız geliştiriciler ve küçük stüdyolar için yapıldı. Sıralarını gösterir ve her gün ne yapacağını söyler. Veriler bu Mac'te kalır, hesap gerekmez.">
            <source />
            <translation>Made for independent developers and small studios. It shows your ranks and tells you what to do every day. Your data stays on this Mac, no account needed.</translation>
        </message>
        <message id="Başlık uzunluğu">
            <source />
            <translation>Title length</translation>
        </message>
        <message id="Başlıkta">
            <source />
            <translation>In title</translation>
        </message>
        <message id="Başlıkta %lld karakter boş. Buraya en popüler kelimeni ekle.">
            <source />
            <translation>%lld characters of the title are free. Add your most popular keyword there.</translation>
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
        <message id="Benzer uygulamalar: %@">
            <source />
            <translation>Similar apps: %@</translation>
        </message>
        <message id="Benzerler">
            <source />
            <translation>Similar</translation>
        </message>
        <message id="Bitti">
            <source />
            <translation>Done</translation>
        </message>
        <message id="Bu hafta 9 kelime yükseldi, 2 kelime düştü. &quot;focus timer&quot; ilk 10'a girdi (#9). &quot;pomodoro&quot; kelimesinde en güçlü rakip Deepwell Timer (#11). &quot;study timer&quot; kelimesini alt başlığa eklemeyi dene.">
            <source />
            <translation>This week 9 keywords rose and 2 fell. "focus timer" entered the top 10 (#9). On "pomodoro" the strongest rival is Deepwell Timer (#11). Try adding "study timer" to your subtitle.</translation>
        </message>
        <message id="Bu ülkede kelime takip ediliyor">
            <source />
            <translation>Keywords are tracked in this country</translation>
        </message>
        <message id="Bugün">
            <source />
            <translation>Today</translation>
        </message>
        <message id="Bugün değişim yok.">
            <source />
            <translation>No changes today.</translation>
        </message>
        <message id="Büyüme">
            <source />
            <translation>Growth</translation>
        </message>
        <message id="CSV">
            <source />
            <translation>CSV</translation>
        </message>
        <message id="CSV olarak dışa aktar…">
            <source />
            <translation>Export as CSV…</translation>
        </message>
        <message id="Claude">
            <source />
            <translation>Claude</translation>
        </message>
        <message id="Claude API anahtarı yok. Ayarlar'dan (⌘,) ekle.">
            <source />
            <translation>No Claude API key. Add one in Settings (⌘,).</translation>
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
        <message id="Detay">
            <source />
            <translation>Details</translation>
        </message>
        <message id="Değişiklikler">
            <source />
            <translation>Changes</translation>
        </message>
        <message id="Değişim">
            <source />
            <translation>Change</translation>
        </message>
        <message id="Dil">
            <source />
            <translation>Language</translation>
        </message>
        <message id="Dosya">
            <source />
            <translation>File</translation>
        </message>
        <message id="E-posta gönder">
            <source />
            <translation>Send email</translation>
        </message>
        <message id="Ekle">
            <source />
            <translation>Add</translation>
        </message>
        <message id="Ekran görüntüleri">
            <source />
            <translation>Screenshots</translation>
        </message>
        <message id="Ekran görüntüsü sayısı">
            <source />
            <translation>Number of screenshots</translation>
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
        <message id="Etiket">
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
        <message id="Fikirler">
            <source />
            <translation>Ideas</translation>
        </message>
        <message id="Fiyat">
            <source />
            <translation>Price</translation>
        </message>
        <message id="Fırsatlar">
            <source />
            <translation>Opportunities</translation>
        </message>
        <message id="Genel">
            <source />
            <translation>General</translation>
        </message>
        <message id="Geri bildirim gönder">
            <source />
            <translation>Send Feedback</translation>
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
        <message id="Görsel: %lld/10.">
            <source />
            <translation>Screenshots: %lld/10.</translation>
        </message>
        <message id="Görseller">
            <source />
            <translation>Visuals</translation>
        </message>
        <message id="Güncelleme">
            <source />
            <translation>Updates</translation>
        </message>
        <message id="Güncelleme adresi güvenli (https) değil.">
            <source />
            <translation>The update address is not secure (https).</translation>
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
        <message id="Güncellik">
            <source />
            <translation>Freshness</translation>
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
        <message id="Haftalık AI özeti hazır. Bugün ekranında okuyabilirsin.">
            <source />
            <translation>Your weekly AI summary is ready. Read it on the Today screen.</translation>
        </message>
        <message id="Haftalık raporu PDF olarak kaydet (⇧⌘E).">
            <source />
            <translation>Save the weekly report as a PDF (⇧⌘E).</translation>
        </message>
        <message id="Henüz yenilenmedi">
            <source />
            <translation>Not refreshed yet</translation>
        </message>
        <message id="Kaldır">
            <source />
            <translation>Remove</translation>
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
        <message id="Kelime boşluğu">
            <source />
            <translation>Keyword gap</translation>
        </message>
        <message id="Kelime ekle, virgülle ayır">
            <source />
            <translation>Add keywords, separated by commas</translation>
        </message>
        <message id="Kelime kapsama">
            <source />
            <translation>Keyword coverage</translation>
        </message>
        <message id="Kelime takibi">
            <source />
            <translation>Keyword tracking</translation>
        </message>
        <message id="Kelime uygulama adında geçiyor">
            <source />
            <translation>The keyword appears in the app's name</translation>
        </message>
        <message id="Kelime: %lld">
            <source />
            <translation>Keywords: %lld</translation>
        </message>
        <message id="Kelimeler">
            <source />
            <translation>Keywords</translation>
        </message>
        <message id="Kelimeler › Fırsatlar ekranında rekabeti düşük kelimeleri bul.">
            <source />
            <translation>Find low-competition keywords in Keywords › Opportunities.</translation>
        </message>
        <message id="Kelimeleri ve sıra geçmişini CSV olarak dışa aktar (⌘E).">
            <source />
            <translation>Export keywords and rank history as CSV (⌘E).</translation>
        </message>
        <message id="Keşfet">
            <source />
            <translation>Discover</translation>
        </message>
        <message id="Kullanıcı mutluyken SKStoreReviewController ile puan iste. Düşük puanlı yorumlara cevap ver.">
            <source />
            <translation>Ask for a rating with SKStoreReviewController when the user is happy. Reply to low-rated reviews.</translation>
        </message>
        <message id="Kullanılan: %lld/30 karakter.">
            <source />
            <translation>Used: %lld/30 characters.</translation>
        </message>
        <message id="Liste">
            <source />
            <translation>List</translation>
        </message>
        <message id="Mac'indeki ASO danışmanın">
            <source />
            <translation>Your ASO advisor on your Mac</translation>
        </message>
        <message id="Metin">
            <source />
            <translation>Text</translation>
        </message>
        <message id="Metin ve Görseller">
            <source />
            <translation>Text and Visuals</translation>
        </message>
        <message id="Ne olur?">
            <source />
            <translation>What If?</translation>
        </message>
        <message id="Ortalama puan">
            <source />
            <translation>Average rating</translation>
        </message>
        <message id="PDF rapor…">
            <source />
            <translation>PDF Report…</translation>
        </message>
        <message id="Pencereyi kapat">
            <source />
            <translation>Close Window</translation>
        </message>
        <message id="Popüler kelimelerinden hiçbiri başlıkta yok.">
            <source />
            <translation>None of your popular keywords is in the title.</translation>
        </message>
        <message id="Popüler ücretsiz uygulamalar">
            <source />
            <translation>Popular free apps</translation>
        </message>
        <message id="Popülerlik">
            <source />
            <translation>Popularity</translation>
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
        <message id="Rakibin önde olduğu kelimeleri bul">
            <source />
            <translation>Find the keywords where a rival is ahead</translation>
        </message>
        <message id="Rakip takibi">
            <source />
            <translation>Competitor tracking</translation>
        </message>
        <message id="Rakipler">
            <source />
            <translation>Rivals</translation>
        </message>
        <message id="Rapor">
            <source />
            <translation>Report</translation>
        </message>
        <message id="Sende %@ var. İndirme sayfası tarayıcıda açılır.">
            <source />
            <translation>You have %@. The download page opens in your browser.</translation>
        </message>
        <message id="Seçtiğin kelimede App Store'daki ilk 50 uygulama">
            <source />
            <translation>The top 50 apps on the App Store for the keyword you selected</translation>
        </message>
        <message id="Sistem dili">
            <source />
            <translation>System language</translation>
        </message>
        <message id="Son güncelleme %lld gün önce.">
            <source />
            <translation>Last update %lld days ago.</translation>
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
        <message id="Sonuçlar">
            <source />
            <translation>Results</translation>
        </message>
        <message id="Sürüm">
            <source />
            <translation>Version</translation>
        </message>
        <message id="Sürüm %@">
            <source />
            <translation>Version %@</translation>
        </message>
        <message id="Sürüm %@ (%@) · macOS 14+">
            <source />
            <translation>Version %@ (%@) · macOS 14+</translation>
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
        <message id="Sıralar arka planda yenilenmeye devam eder. Pencereyi açmak ya da çıkmak için menü çubuğundaki ikona tıkla.">
            <source />
            <translation>Ranks keep refreshing in the background. Click the tray icon to open the window or quit.</translation>
        </message>
        <message id="Takip edilen kelime">
            <source />
            <translation>Tracked keywords</translation>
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
        <message id="Takip et">
            <source />
            <translation>Track</translation>
        </message>
        <message id="Takip ettiğin başka uygulama bu kelimede ilk 200'de yok. Rakip eklemek için + düğmesine bas.">
            <source />
            <translation>None of the other apps you track is in the top 200 for this keyword. Press the + button to add a rival.</translation>
        </message>
        <message id="Takipte">
            <source />
            <translation>Tracking</translation>
        </message>
        <message id="Tamamen bu Mac'te çalışır">
            <source />
            <translation>Runs entirely on this Mac</translation>
        </message>
        <message id="Tarih bilinmiyor.">
            <source />
            <translation>Date unknown.</translation>
        </message>
        <message id="Toplam: puan sayısı × 30-100.">
            <source />
            <translation>Total: number of ratings × 30-100.</translation>
        </message>
        <message id="Tüm sıralamaları yenile">
            <source />
            <translation>Refresh All Rankings</translation>
        </message>
        <message id="Tüm sıraları şimdi yenile (⌘R). Uygulama açıkken sıralar günde bir kez kendiliğinden yenilenir.">
            <source />
            <translation>Refresh all ranks now (⌘R). While the app is open, ranks refresh by themselves once a day.</translation>
        </message>
        <message id="Uygulama adı, App Store ID'si ya da linki">
            <source />
            <translation>App name, App Store ID or link</translation>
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
        <message id="Uygulamanın bütün kelimeleri ve sıra geçmişi silinir. Bu işlem geri alınamaz.">
            <source />
            <translation>All of the app's keywords and rank history will be deleted. This cannot be undone.</translation>
        </message>
        <message id="Uygulamayı kaldır">
            <source />
            <translation>Remove app</translation>
        </message>
        <message id="Vazgeç">
            <source />
            <translation>Cancel</translation>
        </message>
        <message id="Veri kaynağı: App Store'un herkese açık servisleri">
            <source />
            <translation>Data source: the App Store's public services</translation>
        </message>
        <message id="Verilerin bu Mac'te kalır. Hesap yok, veri toplamayız. Zarvel yalnız App Store'un herkese açık verisini ve güncelleme için sürüm bilgisini okur.">
            <source />
            <translation>Your data stays on this Mac. No account, we collect no data. Zarvel only reads the App Store's public data and, for updates, version information.</translation>
        </message>
        <message id="Yeni dil, uygulama yeniden açılınca geçerli olur.">
            <source />
            <translation>The new language applies when the app is reopened.</translation>
        </message>
        <message id="Yeni pencere">
            <source />
            <translation>New Window</translation>
        </message>
        <message id="Yeni sürüm yayımla. Güncel uygulamalar daha iyi sıralanır, metni değiştirmek için de fırsat olur.">
            <source />
            <translation>Publish a new version. Up-to-date apps rank better, and it is a chance to change the text too.</translation>
        </message>
        <message id="Yeniden aç">
            <source />
            <translation>Reopen</translation>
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
        <message id="Yorumlar">
            <source />
            <translation>Reviews</translation>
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
        <message id="Zarvel menü çubuğunda çalışıyor">
            <source />
            <translation>Zarvel is running in the tray</translation>
        </message>
        <message id="Zarvel raporu">
            <source />
            <translation>Zarvel Report</translation>
        </message>
        <message id="Zarvel · değişiklik: %lld">
            <source />
            <translation>Zarvel · changes: %lld</translation>
        </message>
        <message id="Zarvel'den çık">
            <source />
            <translation>Quit Zarvel</translation>
        </message>
        <message id="Zorluk">
            <source />
            <translation>Difficulty</translation>
        </message>
        <message id="iCloud">
            <source />
            <translation>iCloud</translation>
        </message>
        <message id="· %@">
            <source />
            <translation>· %@</translation>
        </message>
        <message id="· ★ %.1f (%@)">
            <source />
            <translation>· ★ %.1f (%@)</translation>
        </message>
        <message id="Çık">
            <source />
            <translation>Quit</translation>
        </message>
        <message id="Önce popüler kelime bul.">
            <source />
            <translation>Find popular keywords first.</translation>
        </message>
        <message id="Öndesin">
            <source />
            <translation>You're ahead</translation>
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
        <message id="Ülke ara">
            <source />
            <translation>Search countries</translation>
        </message>
        <message id="Ülke seç. Sıralar ve yorumlar seçili ülkenin App Store'undan gelir.">
            <source />
            <translation>Choose a country. Ranks and reviews come from the selected country's App Store.</translation>
        </message>
        <message id="Ülkeler">
            <source />
            <translation>Countries</translation>
        </message>
        <message id="İlk 10 geçmişi">
            <source />
            <translation>Top 10 History</translation>
        </message>
        <message id="İlk 10'da olduğun kelime: %lld.">
            <source />
            <translation>Keywords in the top 10: %lld.</translation>
        </message>
        <message id="İlk 10'daki kelimeler">
            <source />
            <translation>Keywords in the top 10</translation>
        </message>
        <message id="İlk 170 karakterde ana kelimelerin yok.">
            <source />
            <translation>Your main keywords are not in the first 170 characters.</translation>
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
        <message id="İzleme">
            <source />
            <translation>Tracking</translation>
        </message>
        <message id="Şimdi denetle">
            <source />
            <translation>Check now</translation>
        </message>
    </context>
</TS>
