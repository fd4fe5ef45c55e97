'use strict';
// What the walk reads off a page beyond its address: boxes that stick out of
// a narrow screen, and the pages and text of a printed PDF.
const { execFileSync } = require('child_process');

// Runs in the page. Tables inside ".scroll" boxes scroll sideways by design,
// so only the box itself has to fit.
function boxesOutsideScreen(screenWidth) {
  const width = Math.min(window.innerWidth, screenWidth);
  const describe = (element) => {
    const names = typeof element.className === 'string' ? element.className.split(' ').filter(Boolean) : [];
    const classes = names.map((name) => `.${name}`).join('');
    return `<${element.tagName.toLowerCase()}${classes}> "${element.textContent.trim().slice(0, 40)}"`;
  };
  const outside = [];
  for (const element of document.body.querySelectorAll('*')) {
    if (element.parentElement.closest('.scroll')) continue;
    const box = element.getBoundingClientRect();
    if (box.width === 0 && box.height === 0) continue;
    if (box.left < -0.5 || box.right > width + 0.5) {
      outside.push(`${describe(element)} spans ${box.left.toFixed(1)}..${box.right.toFixed(1)} px`);
    }
  }
  return {
    innerWidth: window.innerWidth,
    scrollWidth: document.documentElement.scrollWidth,
    outside,
  };
}

function hasTool(tool) {
  try {
    execFileSync('sh', ['-c', `command -v ${tool}`], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
}

// Page count and size from pdfinfo; without poppler the page objects are
// counted in the file itself.
function pdfPages(file, bytes) {
  if (hasTool('pdfinfo')) {
    const info = execFileSync('pdfinfo', [file]).toString();
    const pages = Number((/^Pages:\s+(\d+)/m.exec(info) || [])[1]);
    return { pages, size: (/^Page size:\s+(.*)$/m.exec(info) || [])[1] };
  }
  return { pages: (bytes.toString('latin1').match(/\/Type\s*\/Page(?![A-Za-z])/g) || []).length, size: undefined };
}

function pdfText(file) {
  return hasTool('pdftotext') ? execFileSync('pdftotext', ['-layout', file, '-']).toString() : undefined;
}

module.exports = { boxesOutsideScreen, pdfPages, pdfText };
