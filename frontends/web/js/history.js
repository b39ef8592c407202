// The page's own entry in the browser's history (PageHistory): pushed while the game takes the
// back key, so that going back lands on the page's address again and tells the game; handed back
// with a step back of our own (whose popstate is not the player's) when the game no longer wants
// it. The entry carries a mark, so a step onto some other entry of the page is not mistaken
// for ours.
mergeInto(LibraryManager.library, {
  $AqHistory: {
    listening: false,
    held: false,
    ownSteps: 0,
    onPop: function() {
      if (AqHistory.ownSteps > 0) {
        --AqHistory.ownSteps;
        return;
      }
      if (!AqHistory.held) return;
      AqHistory.held = false;
      _aq_history_back();
    },
  },

  aq_history_hold__deps: ['$AqHistory'],
  aq_history_hold: function(hold) {
    if (!AqHistory.listening) {
      window.addEventListener('popstate', AqHistory.onPop);
      AqHistory.listening = true;
    }
    if (hold && !AqHistory.held) {
      history.pushState({aqueduct: 'back'}, '');
      AqHistory.held = true;
    } else if (!hold && AqHistory.held) {
      AqHistory.held = false;
      if (history.state && history.state.aqueduct === 'back') {
        ++AqHistory.ownSteps;
        history.back();
      }
    }
  },
});
