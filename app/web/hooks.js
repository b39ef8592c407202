// The page's test hooks: where the game would take a tap on a target ({cell: 2} or
// {object: "ContinueButton"}) in CSS pixels of the canvas, how many frames it has run, and the
// switch request sent to a given address.
Module['aqueductTest'] = {
  pointOf(target) {
    return JSON.parse(Module.ccall('aq_test_point', 'string', ['string'], [JSON.stringify(target)]));
  },
  frames() {
    return Module.ccall('aq_test_frames', 'number', [], []);
  },
  requestServer(url) {
    return Module.ccall('aq_test_request_server', 'number', ['string'], [url]) === 1;
  },
};
