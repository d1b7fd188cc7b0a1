<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
    <context>
        <name />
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
        <message id="API anahtarı geçersiz.">
            <source />
            <translation>The API key is invalid.</translation>
        </message>
        <message id="Ad">
            <source />
            <translation>Name</translation>
        </message>
        <message id="App Store cevabı okunamadı.">
            <source />
            <translation>The App Store answer could not be read.</translation>
        </message>
        <message id="Açıklama">
            <source />
            <translation>Description</translation>
        </message>
        <message id="Bağlantı hatası: %@">
            <source />
            <translation>Connection error: %@</translation>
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
        <message id="Ekran görüntüleri">
            <source />
            <translation>Screenshots</translation>
        </message>
        <message id="Fiyat">
            <source />
            <translation>Price</translation>
        </message>
        <message id="Gizli bilgi yalnızca güvenli bir bağlantıyla gönderilir.">
            <source />
            <translation>Secrets are sent only over a secure connection.</translation>
        </message>
        <message id="Görsel: %lld">
            <source />
            <translation>Images: %lld</translation>
        </message>
        <message id="Görsel: %lld (değişti)">
            <source />
            <translation>Images: %lld (changed)</translation>
        </message>
        <message id="Kategori">
            <source />
            <translation>Category</translation>
        </message>
        <message id="Sürüm">
            <source />
            <translation>Version</translation>
        </message>
        <message id="Sürüm notları">
            <source />
            <translation>Release notes</translation>
        </message>
        <message id="Zarvel · değişiklik: %lld">
            <source />
            <translation>Zarvel · changes: %lld</translation>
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
    </context>
</TS>
