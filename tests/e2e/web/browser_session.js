'use strict';
// Headless Chromium for the browser test. Every page opened here reports its
// console errors, uncaught exceptions and content-policy violations into one
// list, which the walk checks at its end.
const fs = require('fs');
const { chromium } = require('playwright-core');

const reported = [];
const visited = new Set();

function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || 'chromium', chromiumSandbox: false, timeout: 20000,
  });
}

// A browser whose profile (its local storage among it) lives in dir, so that
// a browser launched again on dir is the same browser restarted.
function launchKeptBrowser(dir) {
  return chromium.launchPersistentContext(dir, {
    executablePath: process.env.CHROMIUM || 'chromium', chromiumSandbox: false, timeout: 20000,
  }).then(watched);
}

// Chromium logs a violation on the console as well; the page's own event is
// listened to in case a build of it stops doing so.
async function watchedContext(browser, options = {}) {
  return watched(await browser.newContext(options));
}

async function watched(context) {
  await context.exposeBinding('reportPolicyViolation', ({ page }, text) => {
    reported.push(`${page.url()}: content policy: ${text}`);
  });
  await context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      window.reportPolicyViolation(`${event.violatedDirective} blocked ${event.blockedURI || 'inline'}`);
    });
  });
  return context;
}

async function watchedPage(context) {
  const page = await context.newPage();
  page.setDefaultTimeout(10000);
  page.on('console', (message) => {
    if (message.type() === 'error' || /content security policy/i.test(message.text())) {
      reported.push(`${page.url()}: console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => reported.push(`${page.url()}: uncaught ${error.message}`));
  page.on('framenavigated', (frame) => { if (frame === page.mainFrame()) visited.add(frame.url()); });
  return page;
}

// Runs an action that loads another page (a click, a key) and answers the
// page's response, that of the last address when redirected.
async function follow(page, action) {
  const [response] = await Promise.all([page.waitForNavigation(), action()]);
  if (!response) throw new Error(`no page was loaded from ${page.url()}`);
  return response;
}

// Runs an action that downloads a file (a click, a key) and reads the file
// the browser saved.
async function downloadBy(page, action) {
  const [file] = await Promise.all([page.waitForEvent('download'), action()]);
  const failure = await file.failure();
  if (failure) throw new Error(`the download of ${file.url()} failed: ${failure}`);
  return { name: file.suggestedFilename(), url: file.url(), bytes: fs.readFileSync(await file.path()) };
}

const download = (page, link) => downloadBy(page, () => link.click());

module.exports = { reported, visited, launchBrowser, launchKeptBrowser, watchedContext, watchedPage, follow, download, downloadBy };
