<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="tr">
    <context>
        <name />
        <message id="&quot;%@&quot; kelimesini başlığa ekle. Sıralamayı en çok başlık etkiler.">
            <source />
            <translation>Añade "%@" al título. El título es lo que más influye en la posición.</translation>
        </message>
        <message id="%@">
            <source />
            <translation>%@</translation>
        </message>
        <message id="%@ kaldırılsın mı?">
            <source />
            <translation>¿Eliminar %@?</translation>
        </message>
        <message id="%@ puan">
            <source />
            <translation>%@ valoraciones</translation>
        </message>
        <message id="%@ seni geçti · %@ · rakip #%lld, sen %@">
            <source />
            <translation>%@ te superó · %@ · rival #%lld, tú %@</translation>
        </message>
        <message id="%@ seni geçti: %@">
            <source />
            <translation>%@ te ha adelantado: %@</translation>
        </message>
        <message id="%@ sıra">
            <source />
            <translation>%@ puestos</translation>
        </message>
        <message id="%@ · Dil: %lld · Toplam karakter: %lld">
            <source />
            <translation>%@ · Idiomas: %lld · Caracteres totales: %lld</translation>
        </message>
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
            <translation>%@: bajaste %lld puestos</translation>
        </message>
        <message id="%@: ilk 10'a çok yakınsın">
            <source />
            <translation>%@: estás muy cerca del top 10</translation>
        </message>
        <message id="%lld">
            <source />
            <translation>%lld</translation>
        </message>
        <message id="%lld yıldızlı yorumlar">
            <source />
            <translation>Reseñas de %lld estrellas</translation>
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
            <translation>%lld/100 caracteres · sin las palabras del título</translation>
        </message>
        <message id="%lld/5970">
            <source />
            <translation>%lld/5970</translation>
        </message>
        <message id=".p8 dosyası">
            <source />
            <translation>Archivo .p8</translation>
        </message>
        <message id="1-2 yıldız">
            <source />
            <translation>1-2 estrellas</translation>
        </message>
        <message id="AI Asistan">
            <source />
            <translation>Asistente IA</translation>
        </message>
        <message id="API anahtarı">
            <source />
            <translation>Clave de API</translation>
        </message>
        <message id="API anahtarı geçersiz.">
            <source />
            <translation>La clave de API no es válida.</translation>
        </message>
        <message id="ASO">
            <source />
            <translation>ASO</translation>
        </message>
        <message id="ASO Skoru">
            <source />
            <translation>Puntuación ASO</translation>
        </message>
        <message id="ASO asistanı, yorum cevapları, haftalık özet">
            <source />
            <translation>Asistente ASO, respuestas a reseñas, resumen semanal</translation>
        </message>
        <message id="ASO skoru">
            <source />
            <translation>Puntuación ASO</translation>
        </message>
        <message id="ASO skoru. Ayrıntılar için tıkla.">
            <source />
            <translation>Puntuación ASO. Haz clic para ver los detalles.</translation>
        </message>
        <message id="Ad">
            <source />
            <translation>Nombre</translation>
        </message>
        <message id="Ad, sürüm, açıklama, sürüm notları, fiyat ve görseller her gün kaydedilir.">
            <source />
            <translation>El nombre, la versión, la descripción, las notas de la versión, el precio y las capturas se guardan cada día.</translation>
        </message>
        <message id="Adres https:// ile başlamalı; mesaj gönderilmedi.">
            <source />
            <translation>La dirección debe empezar por https://; no se envió ningún mensaje.</translation>
        </message>
        <message id="Alt başlık">
            <source />
            <translation>Subtítulo</translation>
        </message>
        <message id="Anahtar al">
            <source />
            <translation>Obtener una clave</translation>
        </message>
        <message id="Anahtar dosyası bir P-256 özel anahtarı değil: %@">
            <source />
            <translation>El archivo de clave no es una clave privada P-256: %@</translation>
        </message>
        <message id="Anahtar dosyası okunamadı: %@">
            <source />
            <translation>No se pudo leer el archivo de clave: %@</translation>
        </message>
        <message id="Anahtar kaydedilemedi: anahtar deposu yazmaya izin vermedi.">
            <source />
            <translation>No se guardó la clave: el llavero no permitió guardarla.</translation>
        </message>
        <message id="Anahtar yalnız bu bilgisayarda durur. Claude'a yalnız senin istediğin metin, senin anahtarınla, doğrudan Anthropic'e gider.">
            <source />
            <translation>La clave solo está en este ordenador. A Claude solo va el texto que pides, con tu clave, directamente a Anthropic.</translation>
        </message>
        <message id="Anahtar, anahtarlıkta durur. Kullanım ücreti Anthropic hesabına yansır.">
            <source />
            <translation>La clave se guarda en el llavero. El uso se cobra en tu cuenta de Anthropic.</translation>
        </message>
        <message id="Analiz et">
            <source />
            <translation>Analizar</translation>
        </message>
        <message id="App Store Connect">
            <source />
            <translation>App Store Connect</translation>
        </message>
        <message id="App Store Connect anahtarı (*.p8)">
            <source />
            <translation>Clave de App Store Connect (*.p8)</translation>
        </message>
        <message id="App Store Connect ayarlı değil.">
            <source />
            <translation>App Store Connect no está configurado.</translation>
        </message>
        <message id="App Store Connect cevabı okunamadı: %@">
            <source />
            <translation>No se pudo leer la respuesta de App Store Connect: %@</translation>
        </message>
        <message id="App Store Connect hatası (%lld): %@">
            <source />
            <translation>Error de App Store Connect (%lld): %@</translation>
        </message>
        <message id="App Store bu uygulamaları senin sayfanda öneriyor. En yakın rakiplerin bunlar.">
            <source />
            <translation>El App Store recomienda estas apps en tu página. Son tus rivales más cercanos.</translation>
        </message>
        <message id="App Store cevabı okunamadı.">
            <source />
            <translation>No se pudo leer la respuesta de la App Store.</translation>
        </message>
        <message id="App Store sayfan iyi durumda">
            <source />
            <translation>Tu página de App Store está en buena forma</translation>
        </message>
        <message id="App Store sayfanı 12 maddede denetler">
            <source />
            <translation>Audita tu página de App Store en 12 puntos</translation>
        </message>
        <message id="App Store sayfası okunuyor…">
            <source />
            <translation>Leyendo la página de App Store…</translation>
        </message>
        <message id="App Store sayfasını seçili ülkede aç">
            <source />
            <translation>Abrir la página de App Store en el país seleccionado</translation>
        </message>
        <message id="App Store'da aç">
            <source />
            <translation>Abrir en App Store</translation>
        </message>
        <message id="App Store'da doruğa çık.">
            <source />
            <translation>Llega a lo más alto de App Store.</translation>
        </message>
        <message id="App Store'daki hâli. Kelime alanını App Store Connect'ten kopyala.">
            <source />
            <translation>Tal como está en la App Store. Copia el campo de palabras clave desde App Store Connect.</translation>
        </message>
        <message id="Apple bu uygulama için öneri göstermiyor ya da sayfa yapısı değişti.">
            <source />
            <translation>Apple no muestra recomendaciones para esta app o la estructura de la página ha cambiado.</translation>
        </message>
        <message id="Apple kelime alanını kimseye göstermez. Zarvel, rakibin başlığında olmayıp sıralandığı kelimeleri bulur. Bunlar büyük ihtimalle gizli alandadır.">
            <source />
            <translation>Apple no muestra a nadie el campo de palabras clave. Zarvel encuentra las palabras por las que el rival se posiciona y que no están en su título. Lo más probable es que estén en su campo oculto.</translation>
        </message>
        <message id="Apple yalnızca yazılı yorumları paylaşır. Araç çubuğundan başka ülke seç.">
            <source />
            <translation>Apple solo comparte reseñas escritas. Elige otro país en la barra de herramientas.</translation>
        </message>
        <message id="Apple'ın arama önerilerinden ve kullanıcı yorumlarından yeni kelime bul.">
            <source />
            <translation>Encuentra palabras clave nuevas en las sugerencias de búsqueda de Apple y en las reseñas.</translation>
        </message>
        <message id="Aramayı temizle">
            <source />
            <translation>Borrar búsqueda</translation>
        </message>
        <message id="Ayarlanmadı">
            <source />
            <translation>Sin configurar</translation>
        </message>
        <message id="Ayarlar">
            <source />
            <translation>Ajustes</translation>
        </message>
        <message id="Ayarlar (%@)">
            <source />
            <translation>Ajustes (%@)</translation>
        </message>
        <message id="Ayarları aç">
            <source />
            <translation>Abrir Ajustes</translation>
        </message>
        <message id="Ayarlar…">
            <source />
            <translation>Ajustes…</translation>
        </message>
        <message id="Aynı geliştiriciden">
            <source />
            <translation>Del mismo desarrollador</translation>
        </message>
        <message id="Aynı geliştiriciden: %@">
            <source />
            <translation>Del mismo desarrollador: %@</translation>
        </message>
        <message id="Ayrıntı">
            <source />
            <translation>Detalles</translation>
        </message>
        <message id="Aç">
            <source />
            <translation>Abrir</translation>
        </message>
        <message id="Açıklama">
            <source />
            <translation>Descripción</translation>
        </message>
        <message id="Açıklamanın ilk satırı">
            <source />
            <translation>Primera línea de la descripción</translation>
        </message>
        <message id="Açıklamanın ilk satırı &quot;devamını oku&quot; bağlantısından önce görünür. Ana faydayı ve ana kelimeyi buraya yaz.">
            <source />
            <translation>La primera línea de la descripción se ve antes del enlace "más". Escribe ahí el beneficio principal y la palabra clave principal.</translation>
        </message>
        <message id="Bazı mağazalar birden çok dilin kelime alanını sayar. Böylece 100 karakterden fazlasını kullanırsın. Liste resmi değil, ASO topluluklarından gelir. Önemli değişiklikten önce test et.">
            <source />
            <translation>Algunas tiendas cuentan el campo de palabras clave de varios idiomas, así que puedes usar más de 100 caracteres. La lista no es oficial; viene de comunidades de ASO. Prueba antes de un cambio importante.</translation>
        </message>
        <message id="Bağla">
            <source />
            <translation>Conectar</translation>
        </message>
        <message id="Bağlandı. Claude Desktop'u kapatıp yeniden aç.">
            <source />
            <translation>Conectado. Cierra y vuelve a abrir Claude Desktop.</translation>
        </message>
        <message id="Bağlantı hatası: %@">
            <source />
            <translation>Error de conexión: %@</translation>
        </message>
        <message id="Bağlantı kaldırıldı. Claude Desktop'u kapatıp yeniden aç.">
            <source />
            <translation>Desconectado. Cierra y vuelve a abrir Claude Desktop.</translation>
        </message>
        <message id="Bağlantı çalışıyor.">
            <source />
            <translation>La conexión funciona.</translation>
        </message>
        <message id="Bağlantıyı dene">
            <source />
            <translation>Probar conexión</translation>
        </message>
        <message id="Bağlantıyı kaldır">
            <source />
            <translation>Desconectar</translation>
        </message>
        <message id="Bağlı">
            <source />
            <translation>Conectado</translation>
        </message>
        <message id="Bağımsız geliştiriciler ve küçük stüdyolar için yapıldı. Sıralarını gösterir ve her gün ne yapacağını söyler. Veriler bu bilgisayarda kalır, hesap gerekmez.">
            <source />
            <translation>Hecho para desarrolladores independientes y pequeños estudios. Muestra tus posiciones y te dice qué hacer cada día. Los datos se quedan en este ordenador, sin cuenta.</translation>
        </message>
        <message id="Başka kelime dene (ör. habit tracker)">
            <source />
            <translation>Prueba otra palabra (p. ej. habit tracker)</translation>
        </message>
        <message id="Başlangıç kelimesi">
            <source />
            <translation>Palabra inicial</translation>
        </message>
        <message id="Başlık">
            <source />
            <translation>Título</translation>
        </message>
        <message id="Başlık uzunluğu">
            <source />
            <translation>Longitud del título</translation>
        </message>
        <message id="Başlık ve alt başlıktaki kelimeler tekrar yazılmaz. Önce popülerliği yüksek, zorluğu düşük ve henüz ilk 10'da olmayan kelimeler gelir.">
            <source />
            <translation>Las palabras del título y del subtítulo no se repiten. Primero van las palabras con alta popularidad, baja dificultad y que aún no están en el top 10.</translation>
        </message>
        <message id="Başlık, alt başlık ve kelime alanı için 3 seçenek. Takip ettiğin kelimelere ve rakiplere bakar.">
            <source />
            <translation>3 opciones de título, subtítulo y campo de palabras clave. Tiene en cuenta tus palabras y rivales.</translation>
        </message>
        <message id="Başlıkta">
            <source />
            <translation>En el título</translation>
        </message>
        <message id="Başlıkta %lld karakter boş. Buraya en popüler kelimeni ekle.">
            <source />
            <translation>Quedan %lld caracteres libres en el título. Añade ahí tu palabra clave más popular.</translation>
        </message>
        <message id="Başlıkta olmayan kelimeler">
            <source />
            <translation>Palabras que no están en el título</translation>
        </message>
        <message id="Başlıkta popüler kelime">
            <source />
            <translation>Palabra clave popular en el título</translation>
        </message>
        <message id="Başlıkta: %@">
            <source />
            <translation>En el título: %@</translation>
        </message>
        <message id="Benzer aramalar, popülerlik ve zorlukla">
            <source />
            <translation>Búsquedas similares, con popularidad y dificultad</translation>
        </message>
        <message id="Benzer uygulamalar">
            <source />
            <translation>Apps similares</translation>
        </message>
        <message id="Benzer uygulamalar: %@">
            <source />
            <translation>Apps similares: %@</translation>
        </message>
        <message id="Benzerler">
            <source />
            <translation>Similares</translation>
        </message>
        <message id="Bildirimler">
            <source />
            <translation>Notificaciones</translation>
        </message>
        <message id="Bilgisayarındaki ASO danışmanın">
            <source />
            <translation>Tu asesor de ASO en tu ordenador</translation>
        </message>
        <message id="Bir daha gösterme">
            <source />
            <translation>No volver a mostrar</translation>
        </message>
        <message id="Bir veri dosyasına aynı anda yalnızca bir Zarvel yazabilir. Çalışan Zarvel'i kapatıp yeniden deneyin.">
            <source />
            <translation>Solo un Zarvel a la vez puede escribir un archivo de datos. Cierra el Zarvel en ejecución y vuelve a intentarlo.</translation>
        </message>
        <message id="Bitti">
            <source />
            <translation>Listo</translation>
        </message>
        <message id="Boşa giden">
            <source />
            <translation>Desperdiciadas</translation>
        </message>
        <message id="Bu adda bir dosya zaten var. Değiştirilsin mi?">
            <source />
            <translation>Ya existe un archivo con este nombre. ¿Reemplazarlo?</translation>
        </message>
        <message id="Bu hafta 9 kelime yükseldi, 2 kelime düştü. &quot;focus timer&quot; ilk 10'a girdi (#9). &quot;pomodoro&quot; kelimesinde en güçlü rakip Deepwell Timer (#11). &quot;study timer&quot; kelimesini alt başlığa eklemeyi dene.">
            <source />
            <translation>Esta semana subieron 9 palabras clave y bajaron 2. "focus timer" entró en el top 10 (#9). En "pomodoro" el rival más fuerte es Deepwell Timer (#11). Prueba a añadir "study timer" a tu subtítulo.</translation>
        </message>
        <message id="Bu haftanın özetini Claude'a şimdi yazdır">
            <source />
            <translation>Pide a Claude el resumen de esta semana ahora</translation>
        </message>
        <message id="Bu kelimede kimler var?">
            <source />
            <translation>¿Quién aparece con esta palabra clave?</translation>
        </message>
        <message id="Bu kelimeler 3 gündür ilk 200'ün dışında. Kaldır ya da daha uzun ifadeyle değiştir.">
            <source />
            <translation>Estas palabras llevan 3 días fuera del top 200. Quítalas o cámbialas por frases más largas.</translation>
        </message>
        <message id="Bu kelimeyi kullanan rakip sayısı">
            <source />
            <translation>Número de rivales que usan esta palabra</translation>
        </message>
        <message id="Bu kontrol geçerse skorun bu kadar artar">
            <source />
            <translation>Tu puntuación sube esto si se supera esta comprobación</translation>
        </message>
        <message id="Bu ülke için veri yok">
            <source />
            <translation>No hay datos para este país</translation>
        </message>
        <message id="Bu ülkede kelime takip ediliyor">
            <source />
            <translation>Se siguen palabras clave en este país</translation>
        </message>
        <message id="Bu ülkede takip et">
            <source />
            <translation>Seguir en este país</translation>
        </message>
        <message id="Bu ülkede yorum yok">
            <source />
            <translation>No hay reseñas en este país</translation>
        </message>
        <message id="Bu ülkede yorum yok. Başka ülke seç.">
            <source />
            <translation>No hay reseñas en este país. Elige otro país.</translation>
        </message>
        <message id="Bu ülkenin dil listesi bilinmiyor. Sağ üstten ABD, Kanada ya da Meksika'yı seç.">
            <source />
            <translation>No se conoce la lista de idiomas de este país. Elige EE. UU., Canadá o México arriba a la derecha.</translation>
        </message>
        <message id="Bugün">
            <source />
            <translation>Hoy</translation>
        </message>
        <message id="Bugün acil iş yok.">
            <source />
            <translation>Hoy no hay nada urgente.</translation>
        </message>
        <message id="Bugün değişim yok.">
            <source />
            <translation>Hoy no hay cambios.</translation>
        </message>
        <message id="Bugün düşen yok">
            <source />
            <translation>Hoy no baja ninguna</translation>
        </message>
        <message id="Bugün henüz yenilemedin.">
            <source />
            <translation>Aún no has actualizado hoy.</translation>
        </message>
        <message id="Bugün metni değiştirdim">
            <source />
            <translation>Hoy cambié el texto</translation>
        </message>
        <message id="Bugün yükselen yok">
            <source />
            <translation>Hoy no sube ninguna</translation>
        </message>
        <message id="Bugünü metin değişikliği olarak işaretle. Etkisi 2 gün sonra burada görünmeye başlar.">
            <source />
            <translation>Marca hoy como cambio de texto. Su impacto empieza a verse aquí después de 2 días.</translation>
        </message>
        <message id="Bugünün işleri">
            <source />
            <translation>Tareas de hoy</translation>
        </message>
        <message id="Bul">
            <source />
            <translation>Buscar</translation>
        </message>
        <message id="Bütün kontroller">
            <source />
            <translation>Todas las comprobaciones</translation>
        </message>
        <message id="Büyüme">
            <source />
            <translation>Crecimiento</translation>
        </message>
        <message id="CSV">
            <source />
            <translation>CSV</translation>
        </message>
        <message id="CSV dosyası (*.csv)">
            <source />
            <translation>Archivo CSV (*.csv)</translation>
        </message>
        <message id="CSV dosyası yazılamadı: %@">
            <source />
            <translation>No se pudo escribir el archivo CSV: %@</translation>
        </message>
        <message id="CSV dışa aktar">
            <source />
            <translation>Exportar CSV</translation>
        </message>
        <message id="CSV olarak dışa aktar…">
            <source />
            <translation>Exportar como CSV…</translation>
        </message>
        <message id="Cevabı düzenle">
            <source />
            <translation>Editar respuesta</translation>
        </message>
        <message id="Cevabın App Store'da herkese açık görünür. Yayınlanması birkaç saat sürebilir.">
            <source />
            <translation>Tu respuesta es pública en el App Store. Puede tardar unas horas en publicarse.</translation>
        </message>
        <message id="Cevap gönderilemedi (%lld): %@">
            <source />
            <translation>No se pudo enviar la respuesta (%lld): %@</translation>
        </message>
        <message id="Cevapla">
            <source />
            <translation>Responder</translation>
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
            <translation>API de Claude</translation>
        </message>
        <message id="Claude API anahtarı yok. Ayarlar'dan (%@) ekle.">
            <source />
            <translation>No hay clave de API de Claude. Añádela en Ajustes (%@).</translation>
        </message>
        <message id="Claude API anahtarı yok. Ayarlar'dan ekle.">
            <source />
            <translation>No hay clave de API de Claude. Añádela en Ajustes.</translation>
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
            <translation>No se pudo leer el archivo de ajustes de Claude Desktop o no es un objeto JSON; no se ha tocado.</translation>
        </message>
        <message id="Claude Desktop ayar dosyası yazılamadı: %@">
            <source />
            <translation>No se pudo escribir el archivo de ajustes de Claude Desktop: %@</translation>
        </message>
        <message id="Claude bağlantısı (MCP)">
            <source />
            <translation>Conexión con Claude (MCP)</translation>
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
        <message id="Claude her pazartesi ilk yenilemede yazar.">
            <source />
            <translation>Claude lo escribe en la primera actualización de cada lunes.</translation>
        </message>
        <message id="Claude kısa ve kibar cevap taslağı yazar. Göndermeden önce oku.">
            <source />
            <translation>Claude escribe un borrador breve y amable. Léelo antes de enviarlo.</translation>
        </message>
        <message id="Claude verilerimi okuyabilir">
            <source />
            <translation>Claude puede leer mis datos</translation>
        </message>
        <message id="Claude · %@">
            <source />
            <translation>Claude · %@</translation>
        </message>
        <message id="Claude, Zarvel verine bakıp öneri yazar. Model: %@">
            <source />
            <translation>Claude revisa tus datos de Zarvel y escribe consejos. Modelo: %@</translation>
        </message>
        <message id="Claude, takip ettiğin uygulamaları, kelimeleri, sıra geçmişini ve yorumları okuyabilir. Veriyi değiştiremez. Veri yalnız bu bilgisayardaki Claude uygulamasına gider.">
            <source />
            <translation>Claude puede leer las apps que sigues, las palabras clave, el historial de posiciones y las reseñas. No puede cambiar los datos. Los datos solo van a la app de Claude de este ordenador.</translation>
        </message>
        <message id="Daha çok kelime takip et">
            <source />
            <translation>Sigue más palabras clave</translation>
        </message>
        <message id="Dene">
            <source />
            <translation>Probar</translation>
        </message>
        <message id="Deneme mesajı gönder">
            <source />
            <translation>Enviar mensaje de prueba</translation>
        </message>
        <message id="Denemek istediğin hâli">
            <source />
            <translation>La versión que quieres probar</translation>
        </message>
        <message id="Deneniyor…">
            <source />
            <translation>Probando…</translation>
        </message>
        <message id="Detay">
            <source />
            <translation>Detalles</translation>
        </message>
        <message id="Değişenler">
            <source />
            <translation>Cambiadas</translation>
        </message>
        <message id="Değişiklik etki ölçer">
            <source />
            <translation>Impacto de los cambios</translation>
        </message>
        <message id="Değişiklik yok.">
            <source />
            <translation>Sin cambios.</translation>
        </message>
        <message id="Değişiklikler">
            <source />
            <translation>Cambios</translation>
        </message>
        <message id="Değişim">
            <source />
            <translation>Cambio</translation>
        </message>
        <message id="Değişmedi">
            <source />
            <translation>Sin cambios</translation>
        </message>
        <message id="Dil">
            <source />
            <translation>Idioma</translation>
        </message>
        <message id="Dosya">
            <source />
            <translation>Archivo</translation>
        </message>
        <message id="Dosya yöneticisinde göster">
            <source />
            <translation>Mostrar en el gestor de archivos</translation>
        </message>
        <message id="Durdur">
            <source />
            <translation>Detener</translation>
        </message>
        <message id="Durum">
            <source />
            <translation>Estado</translation>
        </message>
        <message id="Duygu">
            <source />
            <translation>Sentimiento</translation>
        </message>
        <message id="Duygu: %@">
            <source />
            <translation>Sentimiento: %@</translation>
        </message>
        <message id="Dünden bu yana">
            <source />
            <translation>Desde ayer</translation>
        </message>
        <message id="Düzelt">
            <source />
            <translation>Corregir</translation>
        </message>
        <message id="Düşen">
            <source />
            <translation>Bajan</translation>
        </message>
        <message id="Düşen kelime">
            <source />
            <translation>Palabras que bajan</translation>
        </message>
        <message id="Düşük">
            <source />
            <translation>Baja</translation>
        </message>
        <message id="E-posta gönder">
            <source />
            <translation>Enviar correo</translation>
        </message>
        <message id="Ekle">
            <source />
            <translation>Añadir</translation>
        </message>
        <message id="Eklendi">
            <source />
            <translation>Añadida</translation>
        </message>
        <message id="Ekleniyor…">
            <source />
            <translation>Añadiendo…</translation>
        </message>
        <message id="Ekran görüntüleri">
            <source />
            <translation>Capturas de pantalla</translation>
        </message>
        <message id="Ekran görüntülerindeki yazıları Tesseract ile bu bilgisayarda okur. Görseller dışarı gönderilmez.">
            <source />
            <translation>Lee el texto de las capturas con Tesseract en este ordenador. Las imágenes no se envían a ningún sitio.</translation>
        </message>
        <message id="Ekran görüntüsü sayısı">
            <source />
            <translation>Número de capturas de pantalla</translation>
        </message>
        <message id="Eksik: %@">
            <source />
            <translation>Falta: %@</translation>
        </message>
        <message id="Elle işaretlendi">
            <source />
            <translation>Marcado a mano</translation>
        </message>
        <message id="En az 2 günlük kayıt ya da genel listede yer gerekir.">
            <source />
            <translation>Se necesitan registros de al menos 2 días o un puesto en la lista general.</translation>
        </message>
        <message id="En az 2 rakibin görselinde geçen kelimeler">
            <source />
            <translation>Palabras en las capturas de al menos 2 rivales</translation>
        </message>
        <message id="En az 25 kelime takip et. Kelimeler › Keşfet ekranına bak.">
            <source />
            <translation>Sigue al menos 25 palabras clave. Mira Palabras clave › Descubrir.</translation>
        </message>
        <message id="En az 3 rakip ekle. Rakipler › Benzerler ekranına bak.">
            <source />
            <translation>Añade al menos 3 competidores. Mira Competidores › Similares.</translation>
        </message>
        <message id="En az 6 görsel kullan. En çok ilk 3 görsel görülür.">
            <source />
            <translation>Usa al menos 6 capturas. Las 3 primeras son las más vistas.</translation>
        </message>
        <message id="En sık geçen 5 şikâyet ve en çok istenen 5 özellik.">
            <source />
            <translation>Las 5 quejas más frecuentes y las 5 funciones más pedidas.</translation>
        </message>
        <message id="En yeni yorum">
            <source />
            <translation>Reseña más reciente</translation>
        </message>
        <message id="En çok oynayan kelimeler">
            <source />
            <translation>Palabras que más se movieron</translation>
        </message>
        <message id="En çok puan getirenler üstte">
            <source />
            <translation>Las que más suman, primero</translation>
        </message>
        <message id="Entegrasyonlar">
            <source />
            <translation>Integraciones</translation>
        </message>
        <message id="Etiket">
            <source />
            <translation>Etiquetas</translation>
        </message>
        <message id="Etikete göre süz. Etiket eklemek için kelimeye sağ tıkla.">
            <source />
            <translation>Filtra por etiqueta. Haz clic derecho en una palabra clave para añadir una etiqueta.</translation>
        </message>
        <message id="Etiketi kaldır">
            <source />
            <translation>Quitar etiqueta</translation>
        </message>
        <message id="Etiketler">
            <source />
            <translation>Etiquetas</translation>
        </message>
        <message id="Etiketler…">
            <source />
            <translation>Etiquetas…</translation>
        </message>
        <message id="Etki ölçer">
            <source />
            <translation>Medidor de impacto</translation>
        </message>
        <message id="Eşitleme">
            <source />
            <translation>Sincronización</translation>
        </message>
        <message id="Eşleşmiyor">
            <source />
            <translation>Sin coincidencia</translation>
        </message>
        <message id="Farklı kelime: %lld">
            <source />
            <translation>Palabras distintas: %lld</translation>
        </message>
        <message id="Fikirler">
            <source />
            <translation>Ideas</translation>
        </message>
        <message id="Filtreyi kaldır">
            <source />
            <translation>Quitar filtro</translation>
        </message>
        <message id="Fiyat">
            <source />
            <translation>Precio</translation>
        </message>
        <message id="Fırsat">
            <source />
            <translation>Oportunidad</translation>
        </message>
        <message id="Fırsat puanı">
            <source />
            <translation>Puntuación de oportunidad</translation>
        </message>
        <message id="Fırsatlar">
            <source />
            <translation>Oportunidades</translation>
        </message>
        <message id="Gelir">
            <source />
            <translation>Ingresos</translation>
        </message>
        <message id="Genel">
            <source />
            <translation>General</translation>
        </message>
        <message id="Genel liste">
            <source />
            <translation>Lista general</translation>
        </message>
        <message id="Geri bildirim gönder">
            <source />
            <translation>Enviar comentarios</translation>
        </message>
        <message id="Geçen kontrol: %lld/%lld. Aşağıdaki işleri sırayla yaparsan skor yükselir.">
            <source />
            <translation>Comprobaciones superadas: %lld/%lld. Haz las tareas de abajo en orden para subir la puntuación.</translation>
        </message>
        <message id="Geçen yıl bu dönemde %lld sıra yükseldi. Metnini şimdiden hazırla.">
            <source />
            <translation>El año pasado por estas fechas subió %lld puestos. Prepara tu texto ya.</translation>
        </message>
        <message id="Geçmiş">
            <source />
            <translation>Historial</translation>
        </message>
        <message id="Gizli bilgi yalnızca güvenli bir bağlantıyla gönderilir.">
            <source />
            <translation>Los datos secretos solo se envían por una conexión segura.</translation>
        </message>
        <message id="Gizli kelime alanı">
            <source />
            <translation>Campo de palabras oculto</translation>
        </message>
        <message id="Gizli kelime alanı, ilk 10 geçmişi, sürüm takvimi">
            <source />
            <translation>Campo de palabras clave oculto, historial del top 10, calendario de versiones</translation>
        </message>
        <message id="Grafik yarın">
            <source />
            <translation>Gráfico mañana</translation>
        </message>
        <message id="Gönder">
            <source />
            <translation>Enviar</translation>
        </message>
        <message id="Gönderildi.">
            <source />
            <translation>Enviado.</translation>
        </message>
        <message id="Gönderilemedi (HTTP %lld).">
            <source />
            <translation>No se envió (HTTP %lld).</translation>
        </message>
        <message id="Gönderilemedi: %@">
            <source />
            <translation>No se envió: %@</translation>
        </message>
        <message id="Gönderiliyor…">
            <source />
            <translation>Enviando…</translation>
        </message>
        <message id="Görsel metinleri">
            <source />
            <translation>Texto de capturas</translation>
        </message>
        <message id="Görsel: %lld">
            <source />
            <translation>Imágenes: %lld</translation>
        </message>
        <message id="Görsel: %lld (değişti)">
            <source />
            <translation>Imágenes: %lld (cambiaron)</translation>
        </message>
        <message id="Görsel: %lld · v%@">
            <source />
            <translation>Capturas: %lld · v%@</translation>
        </message>
        <message id="Görsel: %lld/10.">
            <source />
            <translation>Capturas: %lld/10.</translation>
        </message>
        <message id="Görseller">
            <source />
            <translation>Imágenes</translation>
        </message>
        <message id="Görsellerde yazı yok.">
            <source />
            <translation>No hay texto en las capturas.</translation>
        </message>
        <message id="Görsellerdeki yazılar">
            <source />
            <translation>Texto en las capturas</translation>
        </message>
        <message id="Görselleri karşılaştır">
            <source />
            <translation>Comparar capturas</translation>
        </message>
        <message id="Görselleri oku">
            <source />
            <translation>Leer capturas</translation>
        </message>
        <message id="Görülen sürüm: %lld · Ortalama aralık (gün): %lld">
            <source />
            <translation>Versiones vistas: %lld · Intervalo medio (días): %lld</translation>
        </message>
        <message id="Görünürlük">
            <source />
            <translation>Visibilidad</translation>
        </message>
        <message id="Göster">
            <source />
            <translation>Mostrar</translation>
        </message>
        <message id="Güncelle">
            <source />
            <translation>Actualizar</translation>
        </message>
        <message id="Güncelleme">
            <source />
            <translation>Actualizaciones</translation>
        </message>
        <message id="Güncelleme bilgisi okunamadı.">
            <source />
            <translation>No se pudo leer la información de actualización.</translation>
        </message>
        <message id="Güncelleme denetlenemedi">
            <source />
            <translation>No se pudo buscar actualizaciones</translation>
        </message>
        <message id="Güncelleme sunucusuna ulaşılamadı.">
            <source />
            <translation>No se pudo contactar con el servidor de actualizaciones.</translation>
        </message>
        <message id="Güncellemeleri denetle…">
            <source />
            <translation>Buscar actualizaciones…</translation>
        </message>
        <message id="Güncellemeleri otomatik denetle">
            <source />
            <translation>Buscar actualizaciones automáticamente</translation>
        </message>
        <message id="Güncellemesiz gün">
            <source />
            <translation>Días sin actualizar</translation>
        </message>
        <message id="Güncellik">
            <source />
            <translation>Actualidad</translation>
        </message>
        <message id="Günlük indirme">
            <source />
            <translation>Descargas diarias</translation>
        </message>
        <message id="Günlük sıra, fırsatlar ve uzun kuyruk kelimeler">
            <source />
            <translation>Posiciones diarias, oportunidades y palabras clave de cola larga</translation>
        </message>
        <message id="Günlük: genel listedeki sıradan (güç yasası).">
            <source />
            <translation>Diario: a partir de la posición en la lista general (ley de potencias).</translation>
        </message>
        <message id="Günlük: son %lld gündeki puan artışı × 30-100.">
            <source />
            <translation>Diario: aumento de valoraciones en los últimos %lld días × 30-100.</translation>
        </message>
        <message id="Hafta">
            <source />
            <translation>Semana</translation>
        </message>
        <message id="Haftalık AI özeti">
            <source />
            <translation>Resumen semanal de IA</translation>
        </message>
        <message id="Haftalık AI özeti hazır. Bugün ekranında okuyabilirsin.">
            <source />
            <translation>Tu resumen semanal de IA está listo. Puedes leerlo en la pantalla Hoy.</translation>
        </message>
        <message id="Haftalık plan">
            <source />
            <translation>Plan semanal</translation>
        </message>
        <message id="Haftalık raporu PDF olarak kaydet (%@).">
            <source />
            <translation>Guardar el informe semanal como PDF (%@).</translation>
        </message>
        <message id="Hakkında">
            <source />
            <translation>Acerca de</translation>
        </message>
        <message id="Hazır etiketler">
            <source />
            <translation>Etiquetas sugeridas</translation>
        </message>
        <message id="Henüz anahtar kelime yok">
            <source />
            <translation>Aún no hay palabras clave</translation>
        </message>
        <message id="Henüz analiz yok">
            <source />
            <translation>Aún no hay análisis</translation>
        </message>
        <message id="Henüz değişiklik yok">
            <source />
            <translation>Aún no hay cambios</translation>
        </message>
        <message id="Henüz kayıt yok">
            <source />
            <translation>Aún no hay registros</translation>
        </message>
        <message id="Henüz okuma yok">
            <source />
            <translation>Aún no hay lecturas</translation>
        </message>
        <message id="Henüz yenilenmedi">
            <source />
            <translation>Aún no actualizado</translation>
        </message>
        <message id="Henüz özet yok.">
            <source />
            <translation>Aún no hay resumen.</translation>
        </message>
        <message id="Hepsini ekle">
            <source />
            <translation>Añadir todos</translation>
        </message>
        <message id="Her yenilemede kelimelerin ilk 10'u kaydedilir. Yükselen rakipleri burada erkenden görürsün.">
            <source />
            <translation>Cada actualización guarda el top 10 de tus palabras. Aquí ves pronto a los rivales que suben.</translation>
        </message>
        <message id="Herkese açık yorumlar">
            <source />
            <translation>Reseñas públicas</translation>
        </message>
        <message id="Issuer ID">
            <source />
            <translation>Issuer ID</translation>
        </message>
        <message id="Kaba tahmin. Gerçek sayı 3 kata kadar farklı olabilir.">
            <source />
            <translation>Estimación aproximada. La cifra real puede variar hasta 3 veces.</translation>
        </message>
        <message id="Kaldır">
            <source />
            <translation>Eliminar</translation>
        </message>
        <message id="Kapalı. Claude bağlı olsa bile Zarvel verisini okuyamaz.">
            <source />
            <translation>Desactivado. Aunque esté conectado, Claude no puede leer los datos de Zarvel.</translation>
        </message>
        <message id="Kapat">
            <source />
            <translation>Cerrar</translation>
        </message>
        <message id="Kategori">
            <source />
            <translation>Categoría</translation>
        </message>
        <message id="Kategori sırası">
            <source />
            <translation>Puesto en categoría</translation>
        </message>
        <message id="Kategori sırası geçmişi">
            <source />
            <translation>Historial de posición en la categoría</translation>
        </message>
        <message id="Kategori · %@">
            <source />
            <translation>Categoría · %@</translation>
        </message>
        <message id="Kaydedildi.">
            <source />
            <translation>Guardado.</translation>
        </message>
        <message id="Kaydet">
            <source />
            <translation>Guardar</translation>
        </message>
        <message id="Kayıt ilk yenilemede başlar. Sıraları yenile (%@), yarın tekrar bak.">
            <source />
            <translation>El registro empieza con la primera actualización. Actualiza las posiciones (%@) y vuelve mañana.</translation>
        </message>
        <message id="Kayıtlı gün: %lld">
            <source />
            <translation>Días registrados: %lld</translation>
        </message>
        <message id="Kayıtlı gün: %lld. Apple alt başlığı paylaşmadığı için alt başlık izlenemiyor.">
            <source />
            <translation>Días registrados: %lld. El subtítulo no se puede seguir porque Apple no lo comparte.</translation>
        </message>
        <message id="Kelime">
            <source />
            <translation>Palabra clave</translation>
        </message>
        <message id="Kelime adda yok. Başlığa ya da alt başlığa eklemeyi düşün.">
            <source />
            <translation>La palabra clave no está en el nombre. Considera añadirla al título o al subtítulo.</translation>
        </message>
        <message id="Kelime alanı">
            <source />
            <translation>Campo de palabras clave</translation>
        </message>
        <message id="Kelime alanı (virgülle ayır)">
            <source />
            <translation>Campo de palabras clave (separadas por comas)</translation>
        </message>
        <message id="Kelime alanındaki tekrarlar">
            <source />
            <translation>Repeticiones en el campo de palabras clave</translation>
        </message>
        <message id="Kelime alanını kopyala">
            <source />
            <translation>Copiar campo de palabras clave</translation>
        </message>
        <message id="Kelime bazında tahmin">
            <source />
            <translation>Estimación por palabra clave</translation>
        </message>
        <message id="Kelime boşluğu">
            <source />
            <translation>Brecha de palabras clave</translation>
        </message>
        <message id="Kelime ekle, virgülle ayır">
            <source />
            <translation>Añade palabras clave, separadas por comas</translation>
        </message>
        <message id="Kelime fikirleri">
            <source />
            <translation>Ideas de palabras clave</translation>
        </message>
        <message id="Kelime kalmadı. Daha fazla kelime takip et.">
            <source />
            <translation>No quedan palabras. Sigue más palabras clave.</translation>
        </message>
        <message id="Kelime kapsama">
            <source />
            <translation>Cobertura de palabras clave</translation>
        </message>
        <message id="Kelime seç">
            <source />
            <translation>Elige una palabra</translation>
        </message>
        <message id="Kelime seçip tara">
            <source />
            <translation>Elige una palabra y escanea</translation>
        </message>
        <message id="Kelime sırası değişti">
            <source />
            <translation>Cambió el orden de las palabras</translation>
        </message>
        <message id="Kelime takibi">
            <source />
            <translation>Seguimiento de palabras clave</translation>
        </message>
        <message id="Kelime uygulama adında geçiyor">
            <source />
            <translation>La palabra clave aparece en el nombre de la app</translation>
        </message>
        <message id="Kelime yok">
            <source />
            <translation>No hay palabras clave</translation>
        </message>
        <message id="Kelime: %lld">
            <source />
            <translation>Palabras clave: %lld</translation>
        </message>
        <message id="Kelimeler">
            <source />
            <translation>Palabras clave</translation>
        </message>
        <message id="Kelimeler bölümünden kelime ekle. Bu ekran ilk yenilemeden sonra dolar.">
            <source />
            <translation>Añade palabras en la sección Palabras clave. Esta pantalla se llena tras la primera actualización.</translation>
        </message>
        <message id="Kelimeler popülerliğe göre dağıtıldı. Başlıktaki kelimeler çıkarıldı, her kelime bir kez geçer.">
            <source />
            <translation>Las palabras se reparten por popularidad. Se quitaron las del título; cada palabra aparece una vez.</translation>
        </message>
        <message id="Kelimeler rakibin adından ve açıklamasından gelir. Rakibin önde olduğu kelimeler en üstte durur.">
            <source />
            <translation>Las palabras clave salen del nombre y la descripción del competidor. Las palabras en las que va por delante aparecen primero.</translation>
        </message>
        <message id="Kelimeler › Fırsatlar ekranında rekabeti düşük kelimeleri bul.">
            <source />
            <translation>Encuentra palabras clave con poca competencia en Palabras clave › Oportunidades.</translation>
        </message>
        <message id="Kelimeleri ve sıra geçmişini CSV olarak dışa aktar (%@).">
            <source />
            <translation>Exportar las palabras clave y el historial de posiciones como CSV (%@).</translation>
        </message>
        <message id="Kelimeyi %lld ülkede tarar. Popülerliği yüksek, zorluğu düşük ve ilk 10'da olmadığın ülkeler fırsattır.">
            <source />
            <translation>Analiza la palabra en %lld países. Los países donde es popular, fácil y no estás en el top 10 son oportunidades.</translation>
        </message>
        <message id="Key ID">
            <source />
            <translation>Key ID</translation>
        </message>
        <message id="Keşfet">
            <source />
            <translation>Descubrir</translation>
        </message>
        <message id="Klasörü aç">
            <source />
            <translation>Abrir carpeta</translation>
        </message>
        <message id="Klavye kısayolları">
            <source />
            <translation>Atajos de teclado</translation>
        </message>
        <message id="Komut kopyalandı. Terminale yapıştır ve çalıştır.">
            <source />
            <translation>Comando copiado. Pégalo en un terminal y ejecútalo.</translation>
        </message>
        <message id="Komutu kopyala">
            <source />
            <translation>Copiar comando</translation>
        </message>
        <message id="Kontrol et">
            <source />
            <translation>Comprobar</translation>
        </message>
        <message id="Konum">
            <source />
            <translation>Ubicación</translation>
        </message>
        <message id="Kopyala">
            <source />
            <translation>Copiar</translation>
        </message>
        <message id="Kopyalandı">
            <source />
            <translation>Copiado</translation>
        </message>
        <message id="Kullanıcı mutluyken SKStoreReviewController ile puan iste. Düşük puanlı yorumlara cevap ver.">
            <source />
            <translation>Pide una valoración con SKStoreReviewController cuando el usuario esté contento. Responde a las reseñas con puntuación baja.</translation>
        </message>
        <message id="Kullanılan: %lld/30 karakter.">
            <source />
            <translation>Usados: %lld/30 caracteres.</translation>
        </message>
        <message id="Kök kelime (ör. focus)">
            <source />
            <translation>Palabra raíz (p. ej. focus)</translation>
        </message>
        <message id="Kök kelimenin sonuna a-z harflerini ekleyip Apple'ın önerilerini toplar.">
            <source />
            <translation>Añade las letras a-z tras la palabra raíz y recoge las sugerencias de Apple.</translation>
        </message>
        <message id="Liste">
            <source />
            <translation>Lista</translation>
        </message>
        <message id="Liste bulunamadı">
            <source />
            <translation>No se encontró la lista</translation>
        </message>
        <message id="Metin">
            <source />
            <translation>Texto</translation>
        </message>
        <message id="Metin değişikliğinden önceki ve sonraki 7 günün sıralarını karşılaştırır. Kelime alanı değişikliği App Store'da görünmez, onu elle işaretle.">
            <source />
            <translation>Compara las posiciones de los 7 días antes y después de un cambio de texto. Un cambio del campo de palabras clave no se ve en la App Store, márcalo a mano.</translation>
        </message>
        <message id="Metin ve Görseller">
            <source />
            <translation>Texto e imágenes</translation>
        </message>
        <message id="Metin önerisi">
            <source />
            <translation>Ideas de texto</translation>
        </message>
        <message id="Mevsimsel kelime: %@">
            <source />
            <translation>Palabra estacional: %@</translation>
        </message>
        <message id="Nasıl hesaplandı">
            <source />
            <translation>Cómo se calculó</translation>
        </message>
        <message id="Ne olur?">
            <source />
            <translation>¿Y si…?</translation>
        </message>
        <message id="Neden">
            <source />
            <translation>Motivo</translation>
        </message>
        <message id="Neden: %@. Dosya şurada saklanıyor: %@">
            <source />
            <translation>Motivo: %@. El archivo se guarda en: %@</translation>
        </message>
        <message id="Nötr">
            <source />
            <translation>Neutral</translation>
        </message>
        <message id="O sürüm şurada saklanıyor: %@">
            <source />
            <translation>Esa versión se guarda en: %@</translation>
        </message>
        <message id="Olumlu">
            <source />
            <translation>Positivo</translation>
        </message>
        <message id="Olumsuz">
            <source />
            <translation>Negativo</translation>
        </message>
        <message id="Ortalama değişim">
            <source />
            <translation>Cambio medio</translation>
        </message>
        <message id="Ortalama puan">
            <source />
            <translation>Valoración media</translation>
        </message>
        <message id="Ortalama puan · son %lld">
            <source />
            <translation>Valoración media · últimas %lld</translation>
        </message>
        <message id="Ortalama sıra">
            <source />
            <translation>Posición media</translation>
        </message>
        <message id="PDF dosyası (*.pdf)">
            <source />
            <translation>Archivo PDF (*.pdf)</translation>
        </message>
        <message id="PDF oluşturulamadı.">
            <source />
            <translation>No se pudo crear el PDF.</translation>
        </message>
        <message id="PDF rapor">
            <source />
            <translation>Informe PDF</translation>
        </message>
        <message id="PDF rapor…">
            <source />
            <translation>Informe PDF…</translation>
        </message>
        <message id="Panoya kopyala">
            <source />
            <translation>Copiar al portapapeles</translation>
        </message>
        <message id="Pencere kapanınca sistem tepsisinde çalıştığını bildir">
            <source />
            <translation>Avisar de que sigue en la bandeja al cerrar la ventana</translation>
        </message>
        <message id="Pencereyi kapat">
            <source />
            <translation>Cerrar ventana</translation>
        </message>
        <message id="Pop.">
            <source />
            <translation>Pop.</translation>
        </message>
        <message id="Popüler kelimelerinden hiçbiri başlıkta yok.">
            <source />
            <translation>Ninguna de tus palabras clave populares está en el título.</translation>
        </message>
        <message id="Popüler olup ilk 10'u zayıf kalan kelimeler en iyi fırsatlardır. &quot;İlk 10 için&quot; sütunu, ilk 10'daki en zayıf uygulamanın puan sayısını gösterir.">
            <source />
            <translation>Las palabras populares con un top 10 débil son las mejores oportunidades. La columna "Para el top 10" muestra el número de valoraciones de la app más débil del top 10.</translation>
        </message>
        <message id="Popüler ücretsiz uygulamalar">
            <source />
            <translation>Apps gratuitas populares</translation>
        </message>
        <message id="Popülerlik">
            <source />
            <translation>Popularidad</translation>
        </message>
        <message id="Popülerlik (tahmin)">
            <source />
            <translation>Popularidad (estimación)</translation>
        </message>
        <message id="Popülerlik değerleri (~) Zarvel tahminidir. Kaynak: App Store'un herkese açık arama sonuçları.">
            <source />
            <translation>Los valores de popularidad (~) son estimaciones de Zarvel. Fuente: los resultados públicos de búsqueda de la App Store.</translation>
        </message>
        <message id="Popülerlik değerleri tahmindir (~).">
            <source />
            <translation>Los valores de popularidad son estimaciones (~).</translation>
        </message>
        <message id="Puan sayısı">
            <source />
            <translation>Número de valoraciones</translation>
        </message>
        <message id="Puan sayısı da sıralamayı etkiler. Puan isteme penceresini erken ve sık göster.">
            <source />
            <translation>El número de valoraciones también influye en la posición. Muestra el aviso de valoración pronto y a menudo.</translation>
        </message>
        <message id="Puan sayısı: %@.">
            <source />
            <translation>Valoraciones: %@.</translation>
        </message>
        <message id="Puan ve yorum">
            <source />
            <translation>Valoraciones y reseñas</translation>
        </message>
        <message id="Puan: %@">
            <source />
            <translation>Valoraciones: %@</translation>
        </message>
        <message id="Puan: %@, -1 ile +1 arası · bu bilgisayarda hesaplanır">
            <source />
            <translation>Puntuación: %@, de -1 a +1 · calculada en este ordenador</translation>
        </message>
        <message id="Rakibin gizli kelime alanı">
            <source />
            <translation>Campo de palabras clave oculto del rival</translation>
        </message>
        <message id="Rakibin önde olduğu kelimeleri bul">
            <source />
            <translation>Encuentra las palabras clave en las que un rival va por delante</translation>
        </message>
        <message id="Rakip">
            <source />
            <translation>Competidor</translation>
        </message>
        <message id="Rakip #%lld, sen #%lld. Rakibin gizli kelime alanına bak.">
            <source />
            <translation>Rival #%lld, tú #%lld. Mira el campo oculto de palabras clave del rival.</translation>
        </message>
        <message id="Rakip #%lld, sen ilk 200'ün dışındasın. Rakibin gizli kelime alanına bak.">
            <source />
            <translation>Rival #%lld, tú estás fuera del top 200. Mira el campo oculto de palabras clave del rival.</translation>
        </message>
        <message id="Rakip fırsatları">
            <source />
            <translation>Oportunidades frente a rivales</translation>
        </message>
        <message id="Rakip okunuyor…">
            <source />
            <translation>Leyendo competidor…</translation>
        </message>
        <message id="Rakip seç">
            <source />
            <translation>Elige un rival</translation>
        </message>
        <message id="Rakip takibi">
            <source />
            <translation>Seguimiento de competidores</translation>
        </message>
        <message id="Rakipler">
            <source />
            <translation>Rivales</translation>
        </message>
        <message id="Rakipler › Benzerler bölümünden ya da uygulama seçiciden rakip ekle.">
            <source />
            <translation>Añade un rival desde Rivales › Similares o desde el selector de apps.</translation>
        </message>
        <message id="Rakiplerde var, sende yok">
            <source />
            <translation>Los rivales la tienen, tú no</translation>
        </message>
        <message id="Rakiplerin 1-3 yıldızlı yorumlarından çıkan fırsatlar.">
            <source />
            <translation>Oportunidades en las reseñas de 1-3 estrellas de los rivales.</translation>
        </message>
        <message id="Rakiplerin düşük puanlı yorumu yok. Önce rakip uygulama ekle.">
            <source />
            <translation>Los rivales no tienen reseñas de baja puntuación. Añade primero una app rival.</translation>
        </message>
        <message id="Rakiplerin ne sıklıkla güncelleme çıkardığını gösterir. Sık güncelleyen rakip çoğu zaman ASO üzerinde de çalışıyordur.">
            <source />
            <translation>Muestra con qué frecuencia los rivales publican actualizaciones. Un rival que actualiza a menudo suele trabajar también su ASO.</translation>
        </message>
        <message id="Rapor">
            <source />
            <translation>Informe</translation>
        </message>
        <message id="Rapor yazılamadı: %@">
            <source />
            <translation>No se pudo escribir el informe: %@</translation>
        </message>
        <message id="Sayı, rakibin bu kelimeyi içeren aramalardaki en iyi sırası">
            <source />
            <translation>El número es la mejor posición del rival en las búsquedas con esta palabra</translation>
        </message>
        <message id="Sağ üstten rakibi seçip taramayı başlat.">
            <source />
            <translation>Elige el rival arriba a la derecha e inicia el escaneo.</translation>
        </message>
        <message id="Sen">
            <source />
            <translation>Tú</translation>
        </message>
        <message id="Sen: %@">
            <source />
            <translation>Tú: %@</translation>
        </message>
        <message id="Sende %@ var. İndirme sayfası tarayıcıda açılır.">
            <source />
            <translation>Tienes la %@. La página de descarga se abre en tu navegador.</translation>
        </message>
        <message id="Seni geçen rakipler">
            <source />
            <translation>Rivales que te adelantan</translation>
        </message>
        <message id="Senin sıran">
            <source />
            <translation>Tu posición</translation>
        </message>
        <message id="Senin uygulaman: %@★ · %@ puan">
            <source />
            <translation>Tu app: %@★ · %@ valoraciones</translation>
        </message>
        <message id="Senin ve rakiplerinin App Store sayfaları">
            <source />
            <translation>Tus páginas de App Store y las de tus rivales</translation>
        </message>
        <message id="Senin ve rakiplerinin görsellerini okumak için Görselleri oku düğmesine bas.">
            <source />
            <translation>Pulsa Leer capturas para leer tus capturas y las de tus rivales.</translation>
        </message>
        <message id="Senin ve rakiplerinin yorumlarında en sık geçen ifadeler.">
            <source />
            <translation>Las expresiones más frecuentes en tus reseñas y en las de tus rivales.</translation>
        </message>
        <message id="Seç">
            <source />
            <translation>Elegir</translation>
        </message>
        <message id="Seçili kelime: %lld">
            <source />
            <translation>Palabras seleccionadas: %lld</translation>
        </message>
        <message id="Seçilmedi">
            <source />
            <translation>Sin elegir</translation>
        </message>
        <message id="Seçtiğin kelimede App Store'daki ilk 50 uygulama">
            <source />
            <translation>Las 50 primeras apps del App Store para la palabra clave que elegiste</translation>
        </message>
        <message id="Seç…">
            <source />
            <translation>Elegir…</translation>
        </message>
        <message id="Silindi: %@">
            <source />
            <translation>Eliminada: %@</translation>
        </message>
        <message id="Simülatör takip ettiğin kelimeleri kullanır. Önce bu ülkede kelime takip et.">
            <source />
            <translation>El simulador usa las palabras clave que sigues. Primero sigue palabras clave en este país.</translation>
        </message>
        <message id="Sistem dili">
            <source />
            <translation>Idioma del sistema</translation>
        </message>
        <message id="Skor, Apple'ın açık verisine ve Zarvel'in kurallarına dayanır. Apple'ın gerçek sıralama algoritması gizlidir.">
            <source />
            <translation>La puntuación se basa en los datos públicos de Apple y en las reglas de Zarvel. El algoritmo real de Apple es secreto.</translation>
        </message>
        <message id="Slack / Discord">
            <source />
            <translation>Slack / Discord</translation>
        </message>
        <message id="Son 7 gün · tüm kelimeler">
            <source />
            <translation>Últimos 7 días · todas las palabras</translation>
        </message>
        <message id="Son 7 günde değişiklik yok.">
            <source />
            <translation>Sin cambios en los últimos 7 días.</translation>
        </message>
        <message id="Son 7 günde yeni giren yok.">
            <source />
            <translation>No hay nuevas entradas en los últimos 7 días.</translation>
        </message>
        <message id="Son 7 gündeki metin değişiklikleri">
            <source />
            <translation>Cambios de ficha en los últimos 7 días</translation>
        </message>
        <message id="Son güncelleme %lld gün önce.">
            <source />
            <translation>Última actualización hace %lld días.</translation>
        </message>
        <message id="Son kontrol">
            <source />
            <translation>Última comprobación</translation>
        </message>
        <message id="Son kontrol: %@">
            <source />
            <translation>Última comprobación: %@</translation>
        </message>
        <message id="Son yenileme: %@">
            <source />
            <translation>Última actualización: %@</translation>
        </message>
        <message id="Sonra">
            <source />
            <translation>Más tarde</translation>
        </message>
        <message id="Sonuç yok">
            <source />
            <translation>Sin resultados</translation>
        </message>
        <message id="Sonuç yok. Başka ad dene ya da platformu değiştir.">
            <source />
            <translation>Sin resultados. Prueba otro nombre o cambia la plataforma.</translation>
        </message>
        <message id="Sonuç: belirgin etki yok.">
            <source />
            <translation>Resultado: sin impacto claro.</translation>
        </message>
        <message id="Sonuç: bu değişiklik işe yaradı.">
            <source />
            <translation>Resultado: este cambio funcionó.</translation>
        </message>
        <message id="Sonuç: bu değişiklik sıraları düşürdü. Geri almayı düşün.">
            <source />
            <translation>Resultado: este cambio bajó las posiciones. Piensa en revertirlo.</translation>
        </message>
        <message id="Sonuçlar">
            <source />
            <translation>Resultados</translation>
        </message>
        <message id="Sunucunun cevabı beklenenden büyük; istek durduruldu.">
            <source />
            <translation>La respuesta del servidor es más grande de lo esperado; se detuvo la solicitud.</translation>
        </message>
        <message id="Sürüm">
            <source />
            <translation>Versión</translation>
        </message>
        <message id="Sürüm %@">
            <source />
            <translation>Versión %@</translation>
        </message>
        <message id="Sürüm %@ (%@)">
            <source />
            <translation>Versión %@ (%@)</translation>
        </message>
        <message id="Sürüm %@ en yeni sürüm.">
            <source />
            <translation>La versión %@ es la más reciente.</translation>
        </message>
        <message id="Sürüm notları">
            <source />
            <translation>Notas de la versión</translation>
        </message>
        <message id="Sürüm notları dolu.">
            <source />
            <translation>Las notas de la versión están completas.</translation>
        </message>
        <message id="Sürüm notları çok kısa: %lld karakter.">
            <source />
            <translation>Las notas de la versión son muy cortas: %lld caracteres.</translation>
        </message>
        <message id="Sürüm notlarına neyin değiştiğini yaz. &quot;Hata düzeltmeleri&quot; dönüşümü düşürür.">
            <source />
            <translation>Escribe en las notas de la versión qué ha cambiado. "Corrección de errores" reduce la conversión.</translation>
        </message>
        <message id="Sürüm takvimi">
            <source />
            <translation>Calendario de versiones</translation>
        </message>
        <message id="Sıra">
            <source />
            <translation>Posición</translation>
        </message>
        <message id="Sıra aranıyor: %@">
            <source />
            <translation>Buscando posición: %@</translation>
        </message>
        <message id="Sıra değişiklikleri, rakip uyarıları ve haftalık özet bu kanala da gider. Mesajlar yalnız bu adrese gider.">
            <source />
            <translation>Los cambios de posición, los avisos de rivales y el resumen semanal también van a este canal. Los mensajes solo van a esta dirección.</translation>
        </message>
        <message id="Sıra değişimlerine göre bu hafta yapılacak 5 iş.">
            <source />
            <translation>5 tareas para esta semana según los cambios de puesto.</translation>
        </message>
        <message id="Sıralama geçmişi">
            <source />
            <translation>Historial de posiciones</translation>
        </message>
        <message id="Sıralama geçmişi · %@">
            <source />
            <translation>Historial de posiciones · %@</translation>
        </message>
        <message id="Sıralandığı arama: %lld">
            <source />
            <translation>Búsquedas en las que aparece: %lld</translation>
        </message>
        <message id="Sıralandığı aramalar">
            <source />
            <translation>Búsquedas en las que aparece</translation>
        </message>
        <message id="Sıralar arka planda yenilenmeye devam eder. Pencereyi açmak ya da çıkmak için sistem tepsisindeki ikona tıkla.">
            <source />
            <translation>Las posiciones se siguen actualizando en segundo plano. Haz clic en el icono de la bandeja para abrir la ventana o salir.</translation>
        </message>
        <message id="Sıraları yenile">
            <source />
            <translation>Actualizar posiciones</translation>
        </message>
        <message id="Sıran">
            <source />
            <translation>Tu posición</translation>
        </message>
        <message id="Sıran olmayan kelime: %lld">
            <source />
            <translation>Palabras sin puesto: %lld</translation>
        </message>
        <message id="Sıran: #%lld. Kelime başlıkta yok, başlığa ya da alt başlığa ekle.">
            <source />
            <translation>Tu puesto: #%lld. La palabra no está en el título; añádela al título o al subtítulo.</translation>
        </message>
        <message id="Sığmadı">
            <source />
            <translation>No cupo</translation>
        </message>
        <message id="Tahmin">
            <source />
            <translation>Estimación</translation>
        </message>
        <message id="Tahmini kelime alanı">
            <source />
            <translation>Campo de palabras clave estimado</translation>
        </message>
        <message id="Takibe ekle">
            <source />
            <translation>Añadir al seguimiento</translation>
        </message>
        <message id="Takip başladığından beri yeni sürüm çıkmadı.">
            <source />
            <translation>No hay versión nueva desde que empezó el seguimiento.</translation>
        </message>
        <message id="Takip edilen kelime">
            <source />
            <translation>Palabras clave seguidas</translation>
        </message>
        <message id="Takip edilen kelime yok">
            <source />
            <translation>No hay palabras seguidas</translation>
        </message>
        <message id="Takip edilen kelime: %lld.">
            <source />
            <translation>Palabras clave seguidas: %lld.</translation>
        </message>
        <message id="Takip edilen rakip: %lld.">
            <source />
            <translation>Competidores seguidos: %lld.</translation>
        </message>
        <message id="Takip edilen uygulama: %lld">
            <source />
            <translation>Apps seguidas: %lld</translation>
        </message>
        <message id="Takip edilenler">
            <source />
            <translation>En seguimiento</translation>
        </message>
        <message id="Takip et">
            <source />
            <translation>Seguir</translation>
        </message>
        <message id="Takip ettiğin başka uygulama bu kelimede ilk 200'de yok. Rakip eklemek için + düğmesine bas.">
            <source />
            <translation>Ninguna otra app que sigues está entre las 200 primeras para esta palabra clave. Pulsa el botón + para añadir un rival.</translation>
        </message>
        <message id="Takip ettiğin kelime: %lld. 20-50 kelimeyle tablo netleşir, Fikirler düğmesini kullan.">
            <source />
            <translation>Palabras que sigues: %lld. Con 20-50 palabras el panorama se aclara; usa el botón Ideas.</translation>
        </message>
        <message id="Takip ettiğin kelimeleri ve Apple önerilerini arayıp rakibin sırasını kaydeder.">
            <source />
            <translation>Busca tus palabras en seguimiento y las sugerencias de Apple y guarda la posición del rival.</translation>
        </message>
        <message id="Takip ettiğin kelimelerin ilk 10'una bakmak için Analiz et düğmesine bas.">
            <source />
            <translation>Pulsa Analizar para ver el top 10 de tus palabras en seguimiento.</translation>
        </message>
        <message id="Takip ettiğin rakipler hiçbir kelimede önünde değil.">
            <source />
            <translation>Tus rivales no te adelantan en ninguna palabra.</translation>
        </message>
        <message id="Takipte">
            <source />
            <translation>Siguiendo</translation>
        </message>
        <message id="Tamam">
            <source />
            <translation>Aceptar</translation>
        </message>
        <message id="Tamamen bu bilgisayarda çalışır">
            <source />
            <translation>Funciona por completo en este ordenador</translation>
        </message>
        <message id="Tara">
            <source />
            <translation>Escanear</translation>
        </message>
        <message id="Tarama">
            <source />
            <translation>Escaneo</translation>
        </message>
        <message id="Tarama yaklaşık %lld saniye sürer.">
            <source />
            <translation>El escaneo tarda unos %lld segundos.</translation>
        </message>
        <message id="Taramayı başlat">
            <source />
            <translation>Iniciar escaneo</translation>
        </message>
        <message id="Tarih">
            <source />
            <translation>Fecha</translation>
        </message>
        <message id="Tarih bilinmiyor.">
            <source />
            <translation>Fecha desconocida.</translation>
        </message>
        <message id="Taslak yaz">
            <source />
            <translation>Escribir borrador</translation>
        </message>
        <message id="Tekrar. Bu kelime başlıkta, alt başlıkta ya da kelime alanında zaten var.">
            <source />
            <translation>Repetida. Esta palabra ya está en el título, el subtítulo o el campo de palabras clave.</translation>
        </message>
        <message id="Top Charts ilk 200 · günde bir kez kaydedilir">
            <source />
            <translation>Top 200 de Top Charts · se guarda una vez al día</translation>
        </message>
        <message id="Toplam indirme · %@">
            <source />
            <translation>Descargas totales · %@</translation>
        </message>
        <message id="Toplam kelime: %lld">
            <source />
            <translation>Palabras en total: %lld</translation>
        </message>
        <message id="Toplam: puan sayısı × 30-100.">
            <source />
            <translation>Total: número de valoraciones × 30-100.</translation>
        </message>
        <message id="Tüm fırsatları takip et">
            <source />
            <translation>Seguir todas las oportunidades</translation>
        </message>
        <message id="Tüm sıralamaları yenile">
            <source />
            <translation>Actualizar todas las posiciones</translation>
        </message>
        <message id="Tüm sıraları şimdi yenile (%@). Uygulama açıkken sıralar günde bir kez kendiliğinden yenilenir.">
            <source />
            <translation>Actualizar ahora todas las posiciones (%@). Con la app abierta, las posiciones se actualizan solas una vez al día.</translation>
        </message>
        <message id="Tüm yorumlar">
            <source />
            <translation>Todas las reseñas</translation>
        </message>
        <message id="Tümü">
            <source />
            <translation>Todas</translation>
        </message>
        <message id="Uygulama">
            <source />
            <translation>App</translation>
        </message>
        <message id="Uygulama adı, App Store ID'si ya da linki">
            <source />
            <translation>Nombre de la app, ID de App Store o enlace</translation>
        </message>
        <message id="Uygulama bu ülkede kategorisinde ilk 200'de değil.">
            <source />
            <translation>La app no está en el top 200 de su categoría en este país.</translation>
        </message>
        <message id="Uygulama değiştir ya da ekle">
            <source />
            <translation>Cambiar o añadir una app</translation>
        </message>
        <message id="Uygulama ekle">
            <source />
            <translation>Añadir app</translation>
        </message>
        <message id="Uygulama ekle…">
            <source />
            <translation>Añadir app…</translation>
        </message>
        <message id="Uygulama seç">
            <source />
            <translation>Elegir una app</translation>
        </message>
        <message id="Uygulama yenileniyor: %@">
            <source />
            <translation>Actualizando app: %@</translation>
        </message>
        <message id="Uygulama yok">
            <source />
            <translation>Ninguna app</translation>
        </message>
        <message id="Uygulama: %lld">
            <source />
            <translation>Apps: %lld</translation>
        </message>
        <message id="Uygulama: %lld · Kelime: %lld">
            <source />
            <translation>Apps: %lld · Palabras: %lld</translation>
        </message>
        <message id="Uygulamalar">
            <source />
            <translation>Apps</translation>
        </message>
        <message id="Uygulamanı ya da rakibini adıyla, ID'siyle veya App Store linkiyle ekle.">
            <source />
            <translation>Añade tu app o la de un rival por nombre, ID o enlace de la App Store.</translation>
        </message>
        <message id="Uygulamanın adı, sürümü ya da açıklaması değişince burada görünür. Kelime alanını değiştirdiysen yukarıdaki düğmeyle işaretle.">
            <source />
            <translation>Aparece aquí cuando cambian el nombre, la versión o la descripción de la app. Si cambiaste el campo de palabras clave, márcalo con el botón de arriba.</translation>
        </message>
        <message id="Uygulamanın bütün kelimeleri ve sıra geçmişi silinir. Bu işlem geri alınamaz.">
            <source />
            <translation>Se eliminarán todas las palabras clave de la app y su historial de posiciones. Esta acción no se puede deshacer.</translation>
        </message>
        <message id="Uygulamanın yeri değişti">
            <source />
            <translation>La app ha cambiado de lugar</translation>
        </message>
        <message id="Uygulamayı kaldır">
            <source />
            <translation>Eliminar app</translation>
        </message>
        <message id="Uzun kuyruk">
            <source />
            <translation>Cola larga</translation>
        </message>
        <message id="Varsayılan ülke">
            <source />
            <translation>País predeterminado</translation>
        </message>
        <message id="Vazgeç">
            <source />
            <translation>Cancelar</translation>
        </message>
        <message id="Vendor Number">
            <source />
            <translation>Vendor Number</translation>
        </message>
        <message id="Veri">
            <source />
            <translation>Datos</translation>
        </message>
        <message id="Veri bekleniyor. Etki, değişiklikten 2 gün sonra hesaplanır.">
            <source />
            <translation>Esperando datos. El impacto se calcula 2 días después del cambio.</translation>
        </message>
        <message id="Veri dosyası">
            <source />
            <translation>Archivo de datos</translation>
        </message>
        <message id="Veri dosyası iCloud Drive › Zarvel klasörüne taşınır ve aynı Apple hesabındaki bilgisayarlarında görünür. İki bilgisayarda aynı anda yenileme yapma.">
            <source />
            <translation>El archivo de datos pasa a iCloud Drive › Zarvel y aparece en tus ordenadores con la misma cuenta de Apple. No actualices en dos ordenadores a la vez.</translation>
        </message>
        <message id="Veri dosyası okunamadı">
            <source />
            <translation>No se pudo leer el archivo de datos</translation>
        </message>
        <message id="Veri dosyasını başka bir program değiştirmişti">
            <source />
            <translation>Otro programa había cambiado el archivo de datos</translation>
        </message>
        <message id="Veri kaynağı: App Store'un herkese açık servisleri">
            <source />
            <translation>Fuente de datos: los servicios públicos de App Store</translation>
        </message>
        <message id="Veri yok">
            <source />
            <translation>Sin datos</translation>
        </message>
        <message id="Veri: %lld gün">
            <source />
            <translation>Datos: %lld días</translation>
        </message>
        <message id="Veriler kaydedilemedi">
            <source />
            <translation>No se pudieron guardar los datos</translation>
        </message>
        <message id="Verilerde JSON olarak yazılamayan bir değer var">
            <source />
            <translation>Los datos contienen un valor que no se puede escribir como JSON</translation>
        </message>
        <message id="Verileri iCloud Drive'da tut">
            <source />
            <translation>Guardar los datos en iCloud Drive</translation>
        </message>
        <message id="Verilerin bu bilgisayarda kalır. Hesap yok, veri toplamayız. Zarvel yalnız App Store'un herkese açık verisini ve güncelleme için sürüm bilgisini okur.">
            <source />
            <translation>Tus datos se quedan en este ordenador. Sin cuenta, no recopilamos datos. Zarvel solo lee los datos públicos de App Store y, para las actualizaciones, la información de versión.</translation>
        </message>
        <message id="Verine göre ilk 3 iş">
            <source />
            <translation>Las 3 primeras tareas según tus datos</translation>
        </message>
        <message id="Webhook adresi">
            <source />
            <translation>Dirección del webhook</translation>
        </message>
        <message id="Yalnızca bu alanın kontrollerini göster">
            <source />
            <translation>Mostrar solo las comprobaciones de esta área</translation>
        </message>
        <message id="Yalnızca bu bilgisayar">
            <source />
            <translation>Solo este ordenador</translation>
        </message>
        <message id="Yalnızca cevapsız">
            <source />
            <translation>Solo sin respuesta</translation>
        </message>
        <message id="Yapılacak: %lld">
            <source />
            <translation>Pendientes: %lld</translation>
        </message>
        <message id="Yeni">
            <source />
            <translation>Nuevo</translation>
        </message>
        <message id="Yeni dil, uygulama yeniden açılınca geçerli olur.">
            <source />
            <translation>El nuevo idioma se aplica al volver a abrir la app.</translation>
        </message>
        <message id="Yeni etiket">
            <source />
            <translation>Nueva etiqueta</translation>
        </message>
        <message id="Yeni eşleşme: %@">
            <source />
            <translation>Nueva coincidencia: %@</translation>
        </message>
        <message id="Yeni metin">
            <source />
            <translation>Texto nuevo</translation>
        </message>
        <message id="Yeni metin, takip ettiğin kelimelerde bir şey değiştirmiyor.">
            <source />
            <translation>El texto nuevo no cambia nada en las palabras clave que sigues.</translation>
        </message>
        <message id="Yeni metni sıfırla">
            <source />
            <translation>Restablecer texto nuevo</translation>
        </message>
        <message id="Yeni metni yayımlamadan önce dene. Takip ettiğin her kelime için yaklaşık sıra tahmini görürsün.">
            <source />
            <translation>Prueba el texto nuevo antes de publicarlo. Verás una estimación aproximada de posición para cada palabra clave que sigues.</translation>
        </message>
        <message id="Yeni pencere">
            <source />
            <translation>Nueva ventana</translation>
        </message>
        <message id="Yeni sürüm yayımla. Güncel uygulamalar daha iyi sıralanır, metni değiştirmek için de fırsat olur.">
            <source />
            <translation>Publica una nueva versión. Las apps actualizadas se posicionan mejor y es una ocasión para cambiar el texto.</translation>
        </message>
        <message id="Yeniden analiz et">
            <source />
            <translation>Volver a analizar</translation>
        </message>
        <message id="Yeniden aç">
            <source />
            <translation>Volver a abrir</translation>
        </message>
        <message id="Yeniden oluştur">
            <source />
            <translation>Volver a generar</translation>
        </message>
        <message id="Yeniden tara">
            <source />
            <translation>Volver a escanear</translation>
        </message>
        <message id="Yenile">
            <source />
            <translation>Actualizar</translation>
        </message>
        <message id="Yenileniyor: %@">
            <source />
            <translation>Actualizando: %@</translation>
        </message>
        <message id="Yerel">
            <source />
            <translation>Local</translation>
        </message>
        <message id="Yerelleştirme">
            <source />
            <translation>Localización</translation>
        </message>
        <message id="Yeterli">
            <source />
            <translation>Suficiente</translation>
        </message>
        <message id="Yorum cevabı gönderilemedi">
            <source />
            <translation>No se pudo enviar la respuesta a la reseña</translation>
        </message>
        <message id="Yorum cevapları ve satış verisi için gerekir. Anahtarı App Store Connect'te Users and Access › Integrations bölümünde oluştur. .p8 dosyası bu bilgisayardan çıkmaz.">
            <source />
            <translation>Necesario para responder reseñas y para los datos de ventas. Crea la clave en App Store Connect, en Users and Access › Integrations. El archivo .p8 no sale de este ordenador.</translation>
        </message>
        <message id="Yorum özeti">
            <source />
            <translation>Resumen de reseñas</translation>
        </message>
        <message id="Yorum: %@">
            <source />
            <translation>Reseñas: %@</translation>
        </message>
        <message id="Yorum: %lld">
            <source />
            <translation>Reseñas: %lld</translation>
        </message>
        <message id="Yoruma cevap">
            <source />
            <translation>Responder a la reseña</translation>
        </message>
        <message id="Yorumlar">
            <source />
            <translation>Reseñas</translation>
        </message>
        <message id="Yorumlardan kelime">
            <source />
            <translation>Palabras de las reseñas</translation>
        </message>
        <message id="Yorumları tara">
            <source />
            <translation>Escanear reseñas</translation>
        </message>
        <message id="Yorumları tara düğmesine bas.">
            <source />
            <translation>Pulsa Escanear reseñas.</translation>
        </message>
        <message id="Yukarıya kelime yaz ya da bir öneriye tıkla. Zarvel, ilk 200 sonuç içindeki sıranı bulur.">
            <source />
            <translation>Escribe una palabra clave arriba o haz clic en una sugerencia. Zarvel encuentra tu posición entre los 200 primeros resultados.</translation>
        </message>
        <message id="Yüklü değil">
            <source />
            <translation>No instalado</translation>
        </message>
        <message id="Yüksek">
            <source />
            <translation>Alta</translation>
        </message>
        <message id="Yükselen">
            <source />
            <translation>Suben</translation>
        </message>
        <message id="Yükselen kelime">
            <source />
            <translation>Palabras que suben</translation>
        </message>
        <message id="Yıldız dağılımı">
            <source />
            <translation>Distribución de estrellas</translation>
        </message>
        <message id="Yıldız: %@">
            <source />
            <translation>Estrellas: %@</translation>
        </message>
        <message id="Zarvel">
            <source />
            <translation>Zarvel</translation>
        </message>
        <message id="Zarvel %@ hazır">
            <source />
            <translation>Zarvel %@ está disponible</translation>
        </message>
        <message id="Zarvel bağlantısı çalışıyor.">
            <source />
            <translation>La conexión de Zarvel funciona.</translation>
        </message>
        <message id="Zarvel bu veri klasöründe zaten çalışıyor">
            <source />
            <translation>Zarvel ya se está ejecutando con esta carpeta de datos</translation>
        </message>
        <message id="Zarvel güncel">
            <source />
            <translation>Zarvel está actualizado</translation>
        </message>
        <message id="Zarvel günde bir kez %@ adresinden yalnız sürüm bilgisini okur. Kişisel veri gönderilmez.">
            <source />
            <translation>Una vez al día Zarvel solo lee la información de versión de %@. No se envían datos personales.</translation>
        </message>
        <message id="Zarvel hakkında">
            <source />
            <translation>Acerca de Zarvel</translation>
        </message>
        <message id="Zarvel raporu">
            <source />
            <translation>Informe de Zarvel</translation>
        </message>
        <message id="Zarvel sistem tepsisinde çalışıyor">
            <source />
            <translation>Zarvel sigue en la bandeja del sistema</translation>
        </message>
        <message id="Zarvel · değişiklik: %lld">
            <source />
            <translation>Zarvel · cambios: %lld</translation>
        </message>
        <message id="Zarvel'den çık">
            <source />
            <translation>Salir de Zarvel</translation>
        </message>
        <message id="Zarvel-Rapor-%@.pdf">
            <source />
            <translation>Zarvel-Informe-%@.pdf</translation>
        </message>
        <message id="Zaten takipte">
            <source />
            <translation>Ya en seguimiento</translation>
        </message>
        <message id="Zorluk">
            <source />
            <translation>Dificultad</translation>
        </message>
        <message id="alt başlık">
            <source />
            <translation>subtítulo</translation>
        </message>
        <message id="başlık">
            <source />
            <translation>título</translation>
        </message>
        <message id="evet">
            <source />
            <translation>sí</translation>
        </message>
        <message id="genel">
            <source />
            <translation>genérico</translation>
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
            <translation>No se ha encontrado iCloud Drive en este ordenador. Zarvel lo busca en la carpeta %@: sincroniza esa carpeta con iCloud Drive y vuelve a intentarlo.</translation>
        </message>
        <message id="içeriği bozuk ya da eksik">
            <source />
            <translation>su contenido está dañado o incompleto</translation>
        </message>
        <message id="kelime alanı">
            <source />
            <translation>campo de palabras clave</translation>
        </message>
        <message id="marka">
            <source />
            <translation>marca</translation>
        </message>
        <message id="popülerlik × sıra">
            <source />
            <translation>popularidad × posición</translation>
        </message>
        <message id="rakip">
            <source />
            <translation>competidor</translation>
        </message>
        <message id="uzun kuyruk">
            <source />
            <translation>cola larga</translation>
        </message>
        <message id="yok">
            <source />
            <translation>ninguno</translation>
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
            <translation>Localización cruzada</translation>
        </message>
        <message id="Çık">
            <source />
            <translation>Salir</translation>
        </message>
        <message id="Çıkanlar: %@">
            <source />
            <translation>Salieron: %@</translation>
        </message>
        <message id="Önce + düğmesiyle rakip uygulama ekle.">
            <source />
            <translation>Primero añade una app competidora con el botón +.</translation>
        </message>
        <message id="Önce Ayarlar'dan (%@) Claude API anahtarını ekle.">
            <source />
            <translation>Primero añade tu clave de API de Claude en Ajustes (%@).</translation>
        </message>
        <message id="Önce Ayarlar'dan Claude API anahtarını ekle.">
            <source />
            <translation>Primero añade tu clave de la API de Claude en Ajustes.</translation>
        </message>
        <message id="Önce bu ülkede kelime takip et.">
            <source />
            <translation>Primero sigue palabras clave en este país.</translation>
        </message>
        <message id="Önce popüler kelime bul.">
            <source />
            <translation>Primero encuentra palabras clave populares.</translation>
        </message>
        <message id="Önce rakip ekle">
            <source />
            <translation>Añade primero un rival</translation>
        </message>
        <message id="Öndesin">
            <source />
            <translation>Vas por delante</translation>
        </message>
        <message id="Önemli eksikler var">
            <source />
            <translation>Faltan cosas importantes</translation>
        </message>
        <message id="Öneri: %lld">
            <source />
            <translation>Sugerencias: %lld</translation>
        </message>
        <message id="Önerilen kelime alanı">
            <source />
            <translation>Campo de palabras clave sugerido</translation>
        </message>
        <message id="Önündeki uygulamalara bak. Metinlerini yeni değiştirmiş olabilirler.">
            <source />
            <translation>Mira las apps que van delante. Puede que hayan cambiado sus textos.</translation>
        </message>
        <message id="Özet yazılıyor">
            <source />
            <translation>Escribiendo el resumen</translation>
        </message>
        <message id="Ücretli uygulama: gelir tahmini için günlük indirme tahmini gerekir.">
            <source />
            <translation>App de pago: para estimar los ingresos hace falta una estimación de descargas diarias.</translation>
        </message>
        <message id="Ücretli uygulama: günde ~%lld-%lld. Apple payı düşüldü, uygulama içi satın almalar dahil değil.">
            <source />
            <translation>App de pago: ~%lld-%lld al día. Descontada la parte de Apple, sin incluir compras dentro de la app.</translation>
        </message>
        <message id="Ücretsiz uygulama: gelir, uygulama içi satın almalara bağlı. Bu veri herkese açık değil. Kendi uygulaman için App Store Connect sekmesine bak.">
            <source />
            <translation>App gratuita: los ingresos dependen de las compras dentro de la app. Estos datos no son públicos. Para tu propia app, mira la pestaña App Store Connect.</translation>
        </message>
        <message id="Ücretsiz uygulamalar ücretsiz listede, ücretli olanlar ücretli listede aranır.">
            <source />
            <translation>Las apps gratuitas se buscan en la lista gratuita y las de pago en la de pago.</translation>
        </message>
        <message id="Ülke">
            <source />
            <translation>País</translation>
        </message>
        <message id="Ülke ara">
            <source />
            <translation>Buscar país</translation>
        </message>
        <message id="Ülke fırsat haritası">
            <source />
            <translation>Mapa de oportunidades por país</translation>
        </message>
        <message id="Ülke seç. Sıralar ve yorumlar seçili ülkenin App Store'undan gelir.">
            <source />
            <translation>Elige un país. Las posiciones y reseñas proceden del App Store del país elegido.</translation>
        </message>
        <message id="Ülkeler">
            <source />
            <translation>Países</translation>
        </message>
        <message id="Ülkelere göre">
            <source />
            <translation>Por país</translation>
        </message>
        <message id="öncelikli">
            <source />
            <translation>prioritario</translation>
        </message>
        <message id="İlk 10">
            <source />
            <translation>Top 10</translation>
        </message>
        <message id="İlk 10 geçmişi">
            <source />
            <translation>Historial del top 10</translation>
        </message>
        <message id="İlk 10 için">
            <source />
            <translation>Para el top 10</translation>
        </message>
        <message id="İlk 10 ort.">
            <source />
            <translation>Media top 10</translation>
        </message>
        <message id="İlk 10 ülkede takip et">
            <source />
            <translation>Seguir en los 10 primeros países</translation>
        </message>
        <message id="İlk 10'a yeni girenler">
            <source />
            <translation>Nuevos en el top 10</translation>
        </message>
        <message id="İlk 10'da olduğun kelime: %lld.">
            <source />
            <translation>Palabras clave en el top 10: %lld.</translation>
        </message>
        <message id="İlk 10'daki kelimeler">
            <source />
            <translation>Palabras clave en el top 10</translation>
        </message>
        <message id="İlk 10: %@">
            <source />
            <translation>Top 10: %@</translation>
        </message>
        <message id="İlk 170 karakterde ana kelimelerin yok.">
            <source />
            <translation>Tus palabras clave principales no están en los primeros 170 caracteres.</translation>
        </message>
        <message id="İlk 200'de: %lld/%lld">
            <source />
            <translation>En el top 200: %lld/%lld</translation>
        </message>
        <message id="İlk 200'den çıkabilecek: %lld">
            <source />
            <translation>Podrían salir del top 200: %lld</translation>
        </message>
        <message id="İlk 50">
            <source />
            <translation>Top 50</translation>
        </message>
        <message id="İlk 50'de olduğun kelimeler: %@">
            <source />
            <translation>Palabras clave en las que estás en el top 50: %@</translation>
        </message>
        <message id="İlk 50'de olmadığın kelimeleri kelime alanına ekle ya da daha uzun ifadelerle değiştir.">
            <source />
            <translation>Añade al campo de palabras clave las que no están en el top 50 o cámbialas por frases más largas.</translation>
        </message>
        <message id="İlk 50: %lld">
            <source />
            <translation>Top 50: %lld</translation>
        </message>
        <message id="İlk kayıt bir sonraki yenilemede alınır.">
            <source />
            <translation>El primer registro se toma en la próxima actualización.</translation>
        </message>
        <message id="İlk kayıt: %@. Sonraki değişiklikler burada görünür.">
            <source />
            <translation>Primer registro: %@. Los cambios posteriores aparecen aquí.</translation>
        </message>
        <message id="İlk satırda ana kelime var.">
            <source />
            <translation>La primera línea tiene una palabra clave principal.</translation>
        </message>
        <message id="İndirme sayfasını aç">
            <source />
            <translation>Abrir la página de descarga</translation>
        </message>
        <message id="İndirme tahmini">
            <source />
            <translation>Estimación de descargas</translation>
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
        <message id="İyi, ama gelişecek yer var">
            <source />
            <translation>Bien, pero hay margen de mejora</translation>
        </message>
        <message id="İzin iste">
            <source />
            <translation>Pedir permiso</translation>
        </message>
        <message id="İzleme">
            <source />
            <translation>Seguimiento</translation>
        </message>
        <message id="İçerik">
            <source />
            <translation>Contenido</translation>
        </message>
        <message id="İşareti kaldır">
            <source />
            <translation>Quitar marca</translation>
        </message>
        <message id="Şimdi">
            <source />
            <translation>Ahora</translation>
        </message>
        <message id="Şimdi denetle">
            <source />
            <translation>Comprobar ahora</translation>
        </message>
        <message id="Şimdi oluştur">
            <source />
            <translation>Crear ahora</translation>
        </message>
        <message id="Şimdiki metin">
            <source />
            <translation>Texto actual</translation>
        </message>
        <message id="Şimdiki metinde var, yeni metinde yok.">
            <source />
            <translation>Está en el texto actual, no en el nuevo.</translation>
        </message>
    </context>
</TS>
