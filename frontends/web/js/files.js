// Files for PageFiles: a download made from the game's bytes, and the browser's file chooser,
// whose file is read only when it is no larger than the game allows. A choice the player makes
// after a later request has replaced this one is dropped.
mergeInto(LibraryManager.library, {
  $AqFiles__deps: ['malloc', 'free'],
  $AqFiles: {
    request: 0,
    answer: function(bytes, error) {
      const size = bytes ? bytes.length : 0;
      const memory = size ? _malloc(size) : 0;
      if (size && !memory) error = 'there is no memory for the file';
      if (memory) HEAPU8.set(bytes, memory);
      const reason = error || '';
      const length = lengthBytesUTF8(reason) + 1;
      const text = _malloc(length);
      if (text) stringToUTF8(reason, text, length);
      _aq_files_answer(memory, error ? 0 : size, text);
      if (text) _free(text);
      if (memory) _free(memory);
    },
  },

  aq_files_offer: function(fileName, bytes, size) {
    try {
      const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'application/octet-stream'});
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = UTF8ToString(fileName);
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      return 1;
    } catch (e) {
      err('Aqueduct: the file could not be offered: ' + e);
      return 0;
    }
  },

  aq_files_pick__deps: ['$AqFiles'],
  aq_files_pick: function(maxBytes) {
    const request = ++AqFiles.request;
    const input = document.createElement('input');
    input.type = 'file';
    input.style.display = 'none';
    input.addEventListener('change', () => {
      const file = input.files && input.files[0];
      input.remove();
      if (!file || request !== AqFiles.request) return;
      if (file.size > maxBytes) {
        AqFiles.answer(null, 'the file is larger than a saved game can be (' + file.size + ' bytes)');
        return;
      }
      file.arrayBuffer().then(
        (buffer) => { if (request === AqFiles.request) AqFiles.answer(new Uint8Array(buffer), ''); },
        (error) => { if (request === AqFiles.request) AqFiles.answer(null, 'the file cannot be read: ' + error); });
    });
    input.addEventListener('cancel', () => input.remove());
    document.body.appendChild(input);
    try {
      input.click();
      return 1;
    } catch (e) {
      input.remove();
      return 0;
    }
  },
});
