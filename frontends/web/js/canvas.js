// The canvas's context for PageCanvas: a context the browser gives back after losing it comes
// without the extensions the page had switched on, which are switched on again.
mergeInto(LibraryManager.library, {
  aq_canvas_restored__deps: ['$GL'],
  aq_canvas_restored: function(handle) {
    const context = GL.getContext(handle);
    if (!context) return;
    context.initExtensionsDone = false;
    GL.initExtensions(context);
  },
});
