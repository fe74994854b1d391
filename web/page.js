// The page's side of the game, run before the program: the data folder on the browser's
// persistent storage (IndexedDB), its copy there after each frame that changed the store, the
// loading bar, the program's output, and how the run ended. The program calls skyrampPersist,
// skyrampFirstFrame and skyrampEnded.

var skyrampPage = {
  copying: false,  // a copy to IndexedDB is on its way
  again: false,    // the store changed again meanwhile: copy once more after it
  copies: 0,       // copies that reached IndexedDB
  problem: ''      // why progress cannot be kept, once known
};

function skyrampElement(id) { return document.getElementById(id); }

function skyrampStorageProblem(text) {
  if (skyrampPage.problem) return;
  skyrampPage.problem = text;
  var banner = skyrampElement('storage');
  banner.textContent = text;
  banner.hidden = false;
  document.body.dataset.storage = 'failed';
}

function skyrampPersist() {
  if (skyrampPage.copying) { skyrampPage.again = true; return; }
  skyrampPage.copying = true;
  document.body.dataset.storage = 'copying';
  FS.syncfs(false, function (err) {
    skyrampPage.copying = false;
    if (err) {
      skyrampStorageProblem('Progress cannot be kept in this browser (its storage refused the save: ' + err + ').');
    } else {
      skyrampPage.copies++;
      document.body.dataset.copies = String(skyrampPage.copies);
    }
    if (skyrampPage.again) {
      skyrampPage.again = false;
      skyrampPersist();
    } else if (!skyrampPage.problem) {
      document.body.dataset.storage = 'saved';
    }
  });
}

// Milliseconds from the page's start to the first frame drawn; the loading screen goes then.
function skyrampFirstFrame() {
  document.body.dataset.firstFrameMs = String(Math.round(performance.now()));
  skyrampElement('loading').style.display = 'none';
}

function skyrampEnded(outcome, status, summary) {
  var out = skyrampElement('outcome');
  out.textContent = outcome;
  out.dataset.status = String(status);
  skyrampElement('summary').textContent = summary;
}

Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir('/data');
  if (typeof indexedDB === 'undefined') {
    skyrampStorageProblem('Progress cannot be kept in this browser (it offers no IndexedDB storage): it lasts until the page closes.');
    return;
  }
  FS.mount(IDBFS, {}, '/data');
  // The saved progress is read in before the program starts.
  addRunDependency('skyramp-storage');
  FS.syncfs(true, function (err) {
    if (err) skyrampStorageProblem('Progress cannot be kept in this browser (its storage cannot be read: ' + err + ').');
    removeRunDependency('skyramp-storage');
  });
});

Module.print = function (text) {
  skyrampElement('log').textContent += text + '\n';
  console.log(text);
};
Module.printErr = function (text) {
  skyrampElement('log').textContent += text + '\n';
  console.warn(text);
};

// "Downloading data... (loaded/total)" while the packed assets arrive; "" once running.
Module.setStatus = function (text) {
  var bar = skyrampElement('loading-bar');
  var m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
  if (m) {
    bar.max = Number(m[2]);
    bar.value = Number(m[1]);
  }
  skyrampElement('loading-text').textContent = text || 'Starting';
};

Module.onAbort = function (what) {
  skyrampEnded('error', 1, 'the game stopped: ' + what);
};

Module.canvas = skyrampElement('canvas');
