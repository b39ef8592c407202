// The page's test hooks: where the game would take a tap on a target ({cell: 2} or
// {object: "ContinueButton"}) in CSS pixels of the canvas, how many frames it has run and the
// game time, the camera, the board's cells and the screen buttons as the page shows them, what
// a screen text says, how far every control's touches reach, the progress held, the switch request
// sent to a given address, and the frame held on the canvas with the game's own read-back of it
// ({width, height, rgba} once held, rows from the top).
Module['aqueductTest'] = {
  pointOf(target) {
    return JSON.parse(Module.ccall('aq_test_point', 'string', ['string'], [JSON.stringify(target)]));
  },
  frames() {
    return Module.ccall('aq_test_frames', 'number', [], []);
  },
  time() {
    return Module.ccall('aq_test_time', 'number', [], []);
  },
  camera() {
    return JSON.parse(Module.ccall('aq_test_camera', 'string', [], []));
  },
  board() {
    return JSON.parse(Module.ccall('aq_test_board', 'string', [], []));
  },
  screenButtons() {
    return JSON.parse(Module.ccall('aq_test_screen_buttons', 'string', [], []));
  },
  text(objectName) {
    return JSON.parse(Module.ccall('aq_test_text', 'string', ['string'], [objectName]));
  },
  touchReach(enough) {
    return JSON.parse(Module.ccall('aq_test_touch_reach', 'string', ['number'], [enough]));
  },
  progress() {
    return JSON.parse(Module.ccall('aq_test_progress', 'string', [], []));
  },
  requestServer(url) {
    return Module.ccall('aq_test_request_server', 'number', ['string'], [url]) === 1;
  },
  holdFrame() {
    return Module.ccall('aq_test_hold_frame', 'number', [], []) === 1;
  },
  heldFrame() {
    const held = JSON.parse(Module.ccall('aq_test_held_frame', 'string', [], []));
    return held && {width: held.width, height: held.height,
      rgba: HEAPU8.subarray(held.pixels, held.pixels + held.width * held.height * 4)};
  },
};
