// The stand-in of the publisher's advertising layer, as the desktop build has it: every command
// is taken, and a rewarded video or an interstitial is "shown" for a second and then closed
// successfully. A publisher's page sets Module.adLayer to its own layer before the game starts.
Module['adLayer'] = Module['adLayer'] || {
  receiveCommand(text, answer) {
    let command;
    try {
      command = JSON.parse(text).cmd;
    } catch (e) {
      return;
    }
    const closes = {'6': '8', '7': '9'}[command];
    if (closes) setTimeout(() => answer(JSON.stringify({cmd: closes, flag: '1'})), 1000);
  },
};
