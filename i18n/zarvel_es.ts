<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="tr">
    <context>
        <name />
        <message id="%@ · değişenler: %@">
            <source />
            <translation>%@ · cambios: %@</translation>
        </message>
        <message id="%@ · yeni yorum: %lld">
            <source />
            <translation>%@ · reseñas nuevas: %lld</translation>
        </message>
        <message id="%@ · yeni yorum: %lld, 1-2 yıldızlı: %lld">
            <source />
            <translation>%@ · reseñas nuevas: %lld, de 1–2 estrellas: %lld</translation>
        </message>
        <message id="API anahtarı geçersiz.">
            <source />
            <translation>La clave de API no es válida.</translation>
        </message>
        <message id="Ad">
            <source />
            <translation>Nombre</translation>
        </message>
        <message id="App Store cevabı okunamadı.">
            <source />
            <translation>No se pudo leer la respuesta de la App Store.</translation>
        </message>
        <message id="Açıklama">
            <source />
            <translation>Descripción</translation>
        </message>
        <message id="Bağlantı hatası: %@">
            <source />
            <translation>Error de conexión: %@</translation>
        </message>
        <message id="Claude API anahtarı yok. Ayarlar'dan (⌘,) ekle.">
            <source />
            <translation>No hay clave de API de Claude. Añádela en Ajustes (⌘,).</translation>
        </message>
        <message id="Claude boş cevap döndü.">
            <source />
            <translation>Claude devolvió una respuesta vacía.</translation>
        </message>
        <message id="Claude bu isteği yanıtlamadı.">
            <source />
            <translation>Claude no respondió a esta solicitud.</translation>
        </message>
        <message id="Claude cevabı okunamadı (HTTP %lld).">
            <source />
            <translation>No se pudo leer la respuesta de Claude (HTTP %lld).</translation>
        </message>
        <message id="Claude hatası: %@">
            <source />
            <translation>Error de Claude: %@</translation>
        </message>
        <message id="Ekran görüntüleri">
            <source />
            <translation>Capturas de pantalla</translation>
        </message>
        <message id="Fiyat">
            <source />
            <translation>Precio</translation>
        </message>
        <message id="Gizli bilgi yalnızca güvenli bir bağlantıyla gönderilir.">
            <source />
            <translation>Los datos secretos solo se envían por una conexión segura.</translation>
        </message>
        <message id="Görsel: %lld">
            <source />
            <translation>Imágenes: %lld</translation>
        </message>
        <message id="Görsel: %lld (değişti)">
            <source />
            <translation>Imágenes: %lld (cambiaron)</translation>
        </message>
        <message id="Kategori">
            <source />
            <translation>Categoría</translation>
        </message>
        <message id="Sürüm">
            <source />
            <translation>Versión</translation>
        </message>
        <message id="Sürüm notları">
            <source />
            <translation>Notas de la versión</translation>
        </message>
        <message id="Zarvel · değişiklik: %lld">
            <source />
            <translation>Zarvel · cambios: %lld</translation>
        </message>
        <message id="İstek iptal edildi.">
            <source />
            <translation>La solicitud se canceló.</translation>
        </message>
        <message id="İstek sınırı doldu. Biraz sonra tekrar dene.">
            <source />
            <translation>Se alcanzó el límite de solicitudes. Vuelve a intentarlo en un rato.</translation>
        </message>
        <message id="İstek zaman aşımına uğradı.">
            <source />
            <translation>La solicitud agotó el tiempo de espera.</translation>
        </message>
    </context>
</TS>
