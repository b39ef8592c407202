// The page for screen readers and switches: a live region that says what the game announces,
// the controls the game can press now as labelled buttons over the canvas (a press taps the
// middle of the control, as a finger would), and the browser's wish for less motion.
mergeInto(LibraryManager.library, {
  // Set up as the page's script loads, before the game's own key listener on the window.
  $AqAccess__postset: 'AqAccess.guardKeys();',
  $AqAccess: {
    region: null,
    layer: null,
    buttons: [],
    // The layer over the canvas and the live region, made once.
    setUp: function() {
      if (AqAccess.layer) return;
      const stage = Module.canvas.parentElement || document.body;
      const layer = document.createElement('div');
      layer.id = 'controls';
      layer.setAttribute('role', 'group');
      layer.setAttribute('aria-label', 'Aqueduct');
      layer.style.cssText = 'position:absolute;inset:0;pointer-events:none;';
      stage.appendChild(layer);
      const region = document.createElement('div');
      region.id = 'announcer';
      region.setAttribute('role', 'status');
      region.setAttribute('aria-live', 'polite');
      region.setAttribute('aria-atomic', 'true');
      region.className = 'visually-hidden';
      document.body.appendChild(region);
      AqAccess.layer = layer;
      AqAccess.region = region;
    },
    // A key a focused button takes (Enter or Space: its press) is not the game's as well. The
    // listener comes before the game's own, which listens on the window too, so it is added as
    // the script loads.
    guardKeys: function() {
      window.addEventListener('keyup', (event) => {
        if ((event.key === 'Enter' || event.key === ' ') && event.target && event.target.dataset &&
            event.target.dataset.aqControl !== undefined)
          event.stopImmediatePropagation();
      }, true);
    },
    // A tap at a point of the canvas (CSS pixels), through the page's own mouse handling.
    tap: function(x, y) {
      const box = Module.canvas.getBoundingClientRect();
      const at = {clientX: box.left + x, clientY: box.top + y, button: 0, buttons: 1, bubbles: true};
      Module.canvas.dispatchEvent(new MouseEvent('mousedown', at));
      requestAnimationFrame(() => requestAnimationFrame(
          () => Module.canvas.dispatchEvent(new MouseEvent('mouseup', Object.assign({}, at, {buttons: 0})))));
    },
    button: function(index) {
      while (AqAccess.buttons.length <= index) {
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.aqControl = String(AqAccess.buttons.length);
        // Seen by screen readers and the keyboard, but the mouse and fingers reach the canvas.
        button.style.cssText = 'position:absolute;margin:0;padding:0;border:0;opacity:0;' +
            'pointer-events:none;background:transparent;color:#fff;font:bold 14px sans-serif;' +
            'text-shadow:0 0 3px #000;';
        button.addEventListener('focus', () => { button.style.opacity = '1'; button.style.outline = '3px solid #ffd21f'; });
        button.addEventListener('blur', () => { button.style.opacity = '0'; });
        button.addEventListener('click', () => {
          const c = button.aqControl;
          if (c && c.enabled) AqAccess.tap(c.x + c.w / 2, c.y + c.h / 2);
        });
        AqAccess.layer.appendChild(button);
        AqAccess.buttons.push(button);
      }
      return AqAccess.buttons[index];
    },
  },

  // Whether the browser asks for less motion; later changes call aq_access_motion.
  aq_access_start__deps: ['$AqAccess'],
  aq_access_start: function() {
    AqAccess.setUp();
    const query = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
    if (!query) return 0;
    query.addEventListener('change', (event) => _aq_access_motion(event.matches ? 1 : 0));
    return query.matches ? 1 : 0;
  },

  // A text for the live region, in its language; the same text again is said again.
  aq_access_announce__deps: ['$AqAccess'],
  aq_access_announce: function(text, language) {
    AqAccess.setUp();
    const region = AqAccess.region;
    region.setAttribute('lang', UTF8ToString(language));
    region.textContent = region.textContent === UTF8ToString(text) ? UTF8ToString(text) + '\u00a0'
                                                                    : UTF8ToString(text);
  },

  // The controls as JSON: [{name, x, y, w, h, enabled}], CSS pixels over the canvas, in the
  // game's order; buttons no longer needed are hidden, the focused one kept where it was.
  aq_access_controls__deps: ['$AqAccess'],
  aq_access_controls: function(json, language) {
    AqAccess.setUp();
    const controls = JSON.parse(UTF8ToString(json));
    AqAccess.layer.setAttribute('lang', UTF8ToString(language));
    controls.forEach((c, i) => {
      const button = AqAccess.button(i);
      button.aqControl = c;
      button.hidden = false;
      // Greyed out: still found and named, but its press does nothing.
      button.setAttribute('aria-disabled', c.enabled ? 'false' : 'true');
      button.setAttribute('aria-label', c.name);
      button.textContent = c.name;
      Object.assign(button.style, {left: c.x + 'px', top: c.y + 'px', width: c.w + 'px', height: c.h + 'px'});
    });
    for (let i = controls.length; i < AqAccess.buttons.length; ++i) {
      AqAccess.buttons[i].hidden = true;
      AqAccess.buttons[i].aqControl = null;
    }
  },
});
