<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="tr">
    <context>
        <name />
        <message id="&quot;%@&quot; kelimesini başlığa ekle. Sıralamayı en çok başlık etkiler.">
            <source />
            <translation>Añade "%@" al título. El título es lo que más influye en la posición.</translation>
        </message>
        <message id="#%lld">
            <source />
            <translation>#%lld</translation>
        </message>
        <message id="%@ kaldırılsın mı?">
            <source />
            <translation>¿Eliminar %@?</translation>
        </message>
        <message id="%@ seni geçti · %@ · rakip #%lld, sen %@">
            <source />
            <translation>%@ te superó · %@ · rival #%lld, tú %@</translation>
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
            <translation>Asistente IA</translation>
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
        <message id="App Store cevabı okunamadı.">
            <source />
            <translation>No se pudo leer la respuesta de la App Store.</translation>
        </message>
        <message id="App Store sayfanı 12 maddede denetler">
            <source />
            <translation>Audita tu página de App Store en 12 puntos</translation>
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
        <message id="Aramayı temizle">
            <source />
            <translation>Borrar búsqueda</translation>
        </message>
        <message id="Ayarlar">
            <source />
            <translation>Ajustes</translation>
        </message>
        <message id="Ayarlar (⌘,)">
            <source />
            <translation>Ajustes (Ctrl+,)</translation>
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
        <message id="Bağlantı hatası: %@">
            <source />
            <translation>Error de conexión: %@</translation>
        </message>
        <message id="Bağımsız geliştiriciler ve küçük stüdyolar için yapıldı. Sıralarını gösterir ve her gün ne yapacağını söyler. Veriler bu Mac'te kalır, hesap gerekmez.">
            <source />
            <translation>Hecho para desarrolladores independientes y pequeños estudios. Muestra tus posiciones y te dice qué hacer cada día. Los datos se quedan en este Mac, sin cuenta.</translation>
        </message>
        <message id="Başlık uzunluğu">
            <source />
            <translation>Longitud del título</translation>
        </message>
        <message id="Başlıkta">
            <source />
            <translation>En el título</translation>
        </message>
        <message id="Başlıkta %lld karakter boş. Buraya en popüler kelimeni ekle.">
            <source />
            <translation>Quedan %lld caracteres libres en el título. Añade ahí tu palabra clave más popular.</translation>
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
        <message id="Benzer uygulamalar: %@">
            <source />
            <translation>Apps similares: %@</translation>
        </message>
        <message id="Benzerler">
            <source />
            <translation>Similares</translation>
        </message>
        <message id="Bitti">
            <source />
            <translation>Listo</translation>
        </message>
        <message id="Bu hafta 9 kelime yükseldi, 2 kelime düştü. &quot;focus timer&quot; ilk 10'a girdi (#9). &quot;pomodoro&quot; kelimesinde en güçlü rakip Deepwell Timer (#11). &quot;study timer&quot; kelimesini alt başlığa eklemeyi dene.">
            <source />
            <translation>Esta semana subieron 9 palabras clave y bajaron 2. "focus timer" entró en el top 10 (#9). En "pomodoro" el rival más fuerte es Deepwell Timer (#11). Prueba a añadir "study timer" a tu subtítulo.</translation>
        </message>
        <message id="Bu ülkede kelime takip ediliyor">
            <source />
            <translation>Se siguen palabras clave en este país</translation>
        </message>
        <message id="Bugün">
            <source />
            <translation>Hoy</translation>
        </message>
        <message id="Bugün değişim yok.">
            <source />
            <translation>Hoy no hay cambios.</translation>
        </message>
        <message id="Büyüme">
            <source />
            <translation>Crecimiento</translation>
        </message>
        <message id="CSV">
            <source />
            <translation>CSV</translation>
        </message>
        <message id="CSV olarak dışa aktar…">
            <source />
            <translation>Exportar como CSV…</translation>
        </message>
        <message id="Claude">
            <source />
            <translation>Claude</translation>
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
        <message id="Detay">
            <source />
            <translation>Detalles</translation>
        </message>
        <message id="Değişiklikler">
            <source />
            <translation>Cambios</translation>
        </message>
        <message id="Değişim">
            <source />
            <translation>Cambio</translation>
        </message>
        <message id="Dil">
            <source />
            <translation>Idioma</translation>
        </message>
        <message id="Dosya">
            <source />
            <translation>Archivo</translation>
        </message>
        <message id="E-posta gönder">
            <source />
            <translation>Enviar correo</translation>
        </message>
        <message id="Ekle">
            <source />
            <translation>Añadir</translation>
        </message>
        <message id="Ekran görüntüleri">
            <source />
            <translation>Capturas de pantalla</translation>
        </message>
        <message id="Ekran görüntüsü sayısı">
            <source />
            <translation>Número de capturas de pantalla</translation>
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
        <message id="Etiket">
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
        <message id="Fikirler">
            <source />
            <translation>Ideas</translation>
        </message>
        <message id="Fiyat">
            <source />
            <translation>Precio</translation>
        </message>
        <message id="Fırsatlar">
            <source />
            <translation>Oportunidades</translation>
        </message>
        <message id="Genel">
            <source />
            <translation>General</translation>
        </message>
        <message id="Geri bildirim gönder">
            <source />
            <translation>Enviar comentarios</translation>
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
        <message id="Görsel: %lld/10.">
            <source />
            <translation>Capturas: %lld/10.</translation>
        </message>
        <message id="Görseller">
            <source />
            <translation>Imágenes</translation>
        </message>
        <message id="Güncelleme">
            <source />
            <translation>Actualizaciones</translation>
        </message>
        <message id="Güncelleme adresi güvenli (https) değil.">
            <source />
            <translation>La dirección de actualización no es segura (https).</translation>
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
        <message id="Güncellik">
            <source />
            <translation>Actualidad</translation>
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
        <message id="Haftalık AI özeti hazır. Bugün ekranında okuyabilirsin.">
            <source />
            <translation>Tu resumen semanal de IA está listo. Puedes leerlo en la pantalla Hoy.</translation>
        </message>
        <message id="Haftalık raporu PDF olarak kaydet (⇧⌘E).">
            <source />
            <translation>Guardar el informe semanal como PDF (⇧⌘E).</translation>
        </message>
        <message id="Henüz yenilenmedi">
            <source />
            <translation>Aún no actualizado</translation>
        </message>
        <message id="Kaldır">
            <source />
            <translation>Eliminar</translation>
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
        <message id="Kelime boşluğu">
            <source />
            <translation>Brecha de palabras clave</translation>
        </message>
        <message id="Kelime ekle, virgülle ayır">
            <source />
            <translation>Añade palabras clave, separadas por comas</translation>
        </message>
        <message id="Kelime kapsama">
            <source />
            <translation>Cobertura de palabras clave</translation>
        </message>
        <message id="Kelime takibi">
            <source />
            <translation>Seguimiento de palabras clave</translation>
        </message>
        <message id="Kelime uygulama adında geçiyor">
            <source />
            <translation>La palabra clave aparece en el nombre de la app</translation>
        </message>
        <message id="Kelime: %lld">
            <source />
            <translation>Palabras clave: %lld</translation>
        </message>
        <message id="Kelimeler">
            <source />
            <translation>Palabras clave</translation>
        </message>
        <message id="Kelimeler › Fırsatlar ekranında rekabeti düşük kelimeleri bul.">
            <source />
            <translation>Encuentra palabras clave con poca competencia en Palabras clave › Oportunidades.</translation>
        </message>
        <message id="Kelimeleri ve sıra geçmişini CSV olarak dışa aktar (⌘E).">
            <source />
            <translation>Exportar las palabras clave y el historial de posiciones como CSV (⌘E).</translation>
        </message>
        <message id="Keşfet">
            <source />
            <translation>Descubrir</translation>
        </message>
        <message id="Kullanıcı mutluyken SKStoreReviewController ile puan iste. Düşük puanlı yorumlara cevap ver.">
            <source />
            <translation>Pide una valoración con SKStoreReviewController cuando el usuario esté contento. Responde a las reseñas con puntuación baja.</translation>
        </message>
        <message id="Kullanılan: %lld/30 karakter.">
            <source />
            <translation>Usados: %lld/30 caracteres.</translation>
        </message>
        <message id="Liste">
            <source />
            <translation>Lista</translation>
        </message>
        <message id="Mac'indeki ASO danışmanın">
            <source />
            <translation>Tu asesor de ASO en tu Mac</translation>
        </message>
        <message id="Metin">
            <source />
            <translation>Texto</translation>
        </message>
        <message id="Metin ve Görseller">
            <source />
            <translation>Texto e imágenes</translation>
        </message>
        <message id="Ne olur?">
            <source />
            <translation>¿Y si…?</translation>
        </message>
        <message id="Ortalama puan">
            <source />
            <translation>Valoración media</translation>
        </message>
        <message id="PDF rapor…">
            <source />
            <translation>Informe PDF…</translation>
        </message>
        <message id="Pencereyi kapat">
            <source />
            <translation>Cerrar ventana</translation>
        </message>
        <message id="Popüler kelimelerinden hiçbiri başlıkta yok.">
            <source />
            <translation>Ninguna de tus palabras clave populares está en el título.</translation>
        </message>
        <message id="Popüler ücretsiz uygulamalar">
            <source />
            <translation>Apps gratuitas populares</translation>
        </message>
        <message id="Popülerlik">
            <source />
            <translation>Popularidad</translation>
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
        <message id="Rakibin önde olduğu kelimeleri bul">
            <source />
            <translation>Encuentra las palabras clave en las que un rival va por delante</translation>
        </message>
        <message id="Rakip takibi">
            <source />
            <translation>Seguimiento de competidores</translation>
        </message>
        <message id="Rakipler">
            <source />
            <translation>Rivales</translation>
        </message>
        <message id="Rapor">
            <source />
            <translation>Informe</translation>
        </message>
        <message id="Sende %@ var. İndirme sayfası tarayıcıda açılır.">
            <source />
            <translation>Tienes la %@. La página de descarga se abre en tu navegador.</translation>
        </message>
        <message id="Seçtiğin kelimede App Store'daki ilk 50 uygulama">
            <source />
            <translation>Las 50 primeras apps del App Store para la palabra clave que elegiste</translation>
        </message>
        <message id="Sistem dili">
            <source />
            <translation>Idioma del sistema</translation>
        </message>
        <message id="Son güncelleme %lld gün önce.">
            <source />
            <translation>Última actualización hace %lld días.</translation>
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
        <message id="Sonuçlar">
            <source />
            <translation>Resultados</translation>
        </message>
        <message id="Sürüm">
            <source />
            <translation>Versión</translation>
        </message>
        <message id="Sürüm %@">
            <source />
            <translation>Versión %@</translation>
        </message>
        <message id="Sürüm %@ (%@) · macOS 14+">
            <source />
            <translation>Versión %@ (%@) · macOS 14+</translation>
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
        <message id="Sıralar arka planda yenilenmeye devam eder. Pencereyi açmak ya da çıkmak için menü çubuğundaki ikona tıkla.">
            <source />
            <translation>Las posiciones se siguen actualizando en segundo plano. Haz clic en el icono de la bandeja para abrir la ventana o salir.</translation>
        </message>
        <message id="Takip edilen kelime">
            <source />
            <translation>Palabras clave seguidas</translation>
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
        <message id="Takip et">
            <source />
            <translation>Seguir</translation>
        </message>
        <message id="Takip ettiğin başka uygulama bu kelimede ilk 200'de yok. Rakip eklemek için + düğmesine bas.">
            <source />
            <translation>Ninguna otra app que sigues está entre las 200 primeras para esta palabra clave. Pulsa el botón + para añadir un rival.</translation>
        </message>
        <message id="Takipte">
            <source />
            <translation>Siguiendo</translation>
        </message>
        <message id="Tamamen bu Mac'te çalışır">
            <source />
            <translation>Funciona por completo en este Mac</translation>
        </message>
        <message id="Tarih bilinmiyor.">
            <source />
            <translation>Fecha desconocida.</translation>
        </message>
        <message id="Toplam: puan sayısı × 30-100.">
            <source />
            <translation>Total: número de valoraciones × 30-100.</translation>
        </message>
        <message id="Tüm sıralamaları yenile">
            <source />
            <translation>Actualizar todas las posiciones</translation>
        </message>
        <message id="Tüm sıraları şimdi yenile (⌘R). Uygulama açıkken sıralar günde bir kez kendiliğinden yenilenir.">
            <source />
            <translation>Actualizar ahora todas las posiciones (⌘R). Con la app abierta, las posiciones se actualizan solas una vez al día.</translation>
        </message>
        <message id="Uygulama adı, App Store ID'si ya da linki">
            <source />
            <translation>Nombre de la app, ID de App Store o enlace</translation>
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
            <translation>Apps: %lld · Palabras clave: %lld</translation>
        </message>
        <message id="Uygulamalar">
            <source />
            <translation>Apps</translation>
        </message>
        <message id="Uygulamanı ya da rakibini adıyla, ID'siyle veya App Store linkiyle ekle.">
            <source />
            <translation>Añade tu app o la de un rival por nombre, ID o enlace de la App Store.</translation>
        </message>
        <message id="Uygulamanın bütün kelimeleri ve sıra geçmişi silinir. Bu işlem geri alınamaz.">
            <source />
            <translation>Se eliminarán todas las palabras clave de la app y su historial de posiciones. Esta acción no se puede deshacer.</translation>
        </message>
        <message id="Uygulamayı kaldır">
            <source />
            <translation>Eliminar app</translation>
        </message>
        <message id="Vazgeç">
            <source />
            <translation>Cancelar</translation>
        </message>
        <message id="Veri kaynağı: App Store'un herkese açık servisleri">
            <source />
            <translation>Fuente de datos: los servicios públicos de App Store</translation>
        </message>
        <message id="Verilerin bu Mac'te kalır. Hesap yok, veri toplamayız. Zarvel yalnız App Store'un herkese açık verisini ve güncelleme için sürüm bilgisini okur.">
            <source />
            <translation>Tus datos se quedan en este Mac. Sin cuenta, no recopilamos datos. Zarvel solo lee los datos públicos de App Store y, para las actualizaciones, la información de versión.</translation>
        </message>
        <message id="Yeni dil, uygulama yeniden açılınca geçerli olur.">
            <source />
            <translation>El nuevo idioma se aplica al volver a abrir la app.</translation>
        </message>
        <message id="Yeni pencere">
            <source />
            <translation>Nueva ventana</translation>
        </message>
        <message id="Yeni sürüm yayımla. Güncel uygulamalar daha iyi sıralanır, metni değiştirmek için de fırsat olur.">
            <source />
            <translation>Publica una nueva versión. Las apps actualizadas se posicionan mejor y es una ocasión para cambiar el texto.</translation>
        </message>
        <message id="Yeniden aç">
            <source />
            <translation>Volver a abrir</translation>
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
        <message id="Yorumlar">
            <source />
            <translation>Reseñas</translation>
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
        <message id="Zarvel menü çubuğunda çalışıyor">
            <source />
            <translation>Zarvel sigue en la bandeja del sistema</translation>
        </message>
        <message id="Zarvel raporu">
            <source />
            <translation>Informe de Zarvel</translation>
        </message>
        <message id="Zarvel · değişiklik: %lld">
            <source />
            <translation>Zarvel · cambios: %lld</translation>
        </message>
        <message id="Zarvel'den çık">
            <source />
            <translation>Salir de Zarvel</translation>
        </message>
        <message id="Zorluk">
            <source />
            <translation>Dificultad</translation>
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
            <translation>Salir</translation>
        </message>
        <message id="Önce popüler kelime bul.">
            <source />
            <translation>Primero encuentra palabras clave populares.</translation>
        </message>
        <message id="Öndesin">
            <source />
            <translation>Vas por delante</translation>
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
        <message id="Ülke ara">
            <source />
            <translation>Buscar país</translation>
        </message>
        <message id="Ülke seç. Sıralar ve yorumlar seçili ülkenin App Store'undan gelir.">
            <source />
            <translation>Elige un país. Las posiciones y reseñas proceden del App Store del país elegido.</translation>
        </message>
        <message id="Ülkeler">
            <source />
            <translation>Países</translation>
        </message>
        <message id="İlk 10 geçmişi">
            <source />
            <translation>Historial del top 10</translation>
        </message>
        <message id="İlk 10'da olduğun kelime: %lld.">
            <source />
            <translation>Palabras clave en el top 10: %lld.</translation>
        </message>
        <message id="İlk 10'daki kelimeler">
            <source />
            <translation>Palabras clave en el top 10</translation>
        </message>
        <message id="İlk 170 karakterde ana kelimelerin yok.">
            <source />
            <translation>Tus palabras clave principales no están en los primeros 170 caracteres.</translation>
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
        <message id="İzleme">
            <source />
            <translation>Seguimiento</translation>
        </message>
        <message id="Şimdi denetle">
            <source />
            <translation>Comprobar ahora</translation>
        </message>
    </context>
</TS>
