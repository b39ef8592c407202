// Texts for the game drawn with the browser's own fonts into a 2D canvas: white on transparent,
// lines centred, each line as tall as the font's ascent and descent, like the window's texts.
mergeInto(LibraryManager.library, {
  $AqText: {
    family: 'sans-serif',
    context: null,
    get2d: function() {
      if (!AqText.context) {
        const canvas = document.createElement('canvas');
        AqText.context = canvas.getContext('2d', {willReadFrequently: true});
      }
      return AqText.context;
    },
  },

  // The width in pixels of one line of text, as aq_text_rasterise draws it.
  aq_text_measure__deps: ['$AqText'],
  aq_text_measure: function(utf8, pixelSize, bold) {
    const g = AqText.get2d();
    g.font = (bold ? 'bold ' : '') + pixelSize + 'px ' + AqText.family;
    return Math.ceil(g.measureText(UTF8ToString(utf8)).width);
  },

  // RGBA pixels (top row first) in memory the caller frees, or 0 when there is nothing to draw.
  aq_text_rasterise__deps: ['$AqText', 'malloc'],
  aq_text_rasterise: function(utf8, pixelSize, bold, widthOut, heightOut) {
    const text = UTF8ToString(utf8);
    const g = AqText.get2d();
    const font = (bold ? 'bold ' : '') + pixelSize + 'px ' + AqText.family;
    g.font = font;
    const lines = text.split('\n');
    const metrics = g.measureText('Hg');
    const ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixelSize * 0.93);
    const descent = Math.ceil(metrics.fontBoundingBoxDescent || pixelSize * 0.24);
    const lineHeight = ascent + descent;
    const width = Math.ceil(Math.max(...lines.map((line) => g.measureText(line).width)));
    if (width <= 0 || lineHeight <= 0) return 0;
    g.canvas.width = width;
    g.canvas.height = lineHeight * lines.length;
    g.font = font;  // a canvas that changes size forgets its context's state
    g.fillStyle = '#ffffff';
    g.textAlign = 'center';
    g.textBaseline = 'alphabetic';
    lines.forEach((line, i) => g.fillText(line, width / 2, i * lineHeight + ascent));
    const pixels = g.getImageData(0, 0, g.canvas.width, g.canvas.height).data;
    const out = _malloc(pixels.length);
    if (!out) return 0;
    HEAPU8.set(pixels, out);
    HEAP32[widthOut >> 2] = g.canvas.width;
    HEAP32[heightOut >> 2] = g.canvas.height;
    return out;
  },
});
