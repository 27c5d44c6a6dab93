// Opened from a file, the page cannot load its modules, which the browser
// takes only from a web server: this script, which is none, says so in
// their place, with the words the page holds for it.
'use strict';

if (location.protocol === 'file:') {
  document.getElementById('from-file').hidden = false;
  const status = document.getElementById('status');
  status.textContent = status.dataset.failed;
  status.dataset.state = 'failed';
}
