// The page around the game: loads its data in packs (the title's first, the rest behind it),
// keeps its saves in the browser's storage, lays a real text box over the game's text field,
// and tells the tests what is on the screen.
"use strict";
(function () {
  const DATA_FOLDER = "/home/web_user/.local/share/seishun";
  const loading = document.getElementById("loading");
  const fill = document.getElementById("loading-fill");
  const label = document.getElementById("loading-text");
  const canvas = document.getElementById("canvas");
  const entry = document.getElementById("entry");

  function showProgress(done, total, text) {
    const percent = total > 0 ? Math.min(100, Math.floor((done * 100) / total)) : 0;
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    label.textContent = text + " " + percent + "%";
  }

  function fail(message) {
    const box = document.getElementById("failure");
    box.textContent = message;
    box.hidden = false;
    console.error(message);
  }

  // A file with its download progress.
  async function fetchBytes(url, onProgress) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
    const total = Number(response.headers.get("Content-Length")) || 0;
    if (!response.body || !response.body.getReader) return new Uint8Array(await response.arrayBuffer());
    const reader = response.body.getReader();
    const parts = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      received += value.length;
      if (onProgress) onProgress(received, total);
    }
    const bytes = new Uint8Array(received);
    let at = 0;
    for (const part of parts) { bytes.set(part, at); at += part.length; }
    return bytes;
  }

  // A pack: its index (4-byte length, JSON of [path, size]), then the files in that order.
  function unpack(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const indexLength = view.getUint32(0, true);
    const index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + indexLength)));
    let at = 4 + indexLength;
    for (const [path, size] of index) {
      const folder = path.substring(0, path.lastIndexOf("/"));
      if (folder) FS.mkdirTree(folder);
      FS.writeFile(path, bytes.subarray(at, at + size));
      at += size;
    }
  }

  const page = {
    frames: 0,
    scene: "",
    firstFrameOf: {},       // scene name -> ms after navigation when its first frame was shown
    sceneVisits: {},        // scene name -> how many times it was entered
    packsArrived: {},
    laterArrived: false,
    firstScenes: [],
    waitingForScene: "",
    sceneReady(scene) {
      if (page.packsArrived["assets.pack"] || page.firstScenes.includes(scene)) {
        if (page.waitingForScene) { page.waitingForScene = ""; }
        return true;
      }
      if (page.waitingForScene !== scene) {
        page.waitingForScene = scene;
        loading.classList.remove("done");
      }
      return false;
    },
    presented(scene) {
      page.frames += 1;
      if (scene !== page.scene) {
        page.scene = scene;
        if (!(scene in page.firstFrameOf)) page.firstFrameOf[scene] = performance.now();
        page.sceneVisits[scene] = (page.sceneVisits[scene] || 0) + 1;
      }
      if (page.frames === 1) {
        loading.classList.add("behind");
        if (!page.waitingForScene) loading.classList.add("done");
      }
    },
  };
  window.seishunPage = page;

  // ---- Data -------------------------------------------------------------------------------
  const manifest = fetch("packs.json").then((r) => {
    if (!r.ok) throw new Error("packs.json: " + r.status);
    return r.json();
  });
  // The first pack is fetched beside its manifest; the manifest's sizes drive the bar, since a
  // compressed transfer tells only its compressed length.
  let firstSize = 0;
  manifest.then((m) => { page.firstScenes = m.firstScenes; firstSize = m.sizes[m.first]; }, () => {});
  const firstPack = Promise.all([manifest, fetchBytes("first.pack", (done) => showProgress(done, firstSize, "読み込み中…"))])
    .then(([, bytes]) => bytes);

  async function loadLater() {
    const m = await manifest;
    const total = m.later.reduce((sum, name) => sum + m.sizes[name], 0);
    let before = 0;
    for (const name of m.later) {
      const bytes = await fetchBytes(name, (done) => {
        if (!page.packsArrived["assets.pack"]) showProgress(before + done, total, "残りを読み込み中…");
      });
      unpack(bytes);
      page.packsArrived[name] = true;
      before += m.sizes[name];
      if (name === "assets.pack") loading.classList.add("done");
      if (name === m.later[m.later.length - 1]) page.laterArrived = true;
      Module._seishun_data_arrived();
    }
  }

  // ---- Saves ------------------------------------------------------------------------------
  // The data folder is copied from the browser's storage before the game starts and back after
  // every write the game makes. A browser that refuses the storage leaves the game's writes
  // refused too, so the game tells the player instead of losing saves silently.
  const storage = {
    refused: false,
    refusedCopies: 0,
    busy: false,
    again: false,
    copies: 0,
    keep() {
      if (storage.refused) return;
      if (storage.busy) { storage.again = true; return; }
      storage.busy = true;
      FS.syncfs(false, (error) => {
        storage.busy = false;
        if (error) {
          storage.refusedCopies += 1;
          console.warn("the browser did not keep the saves: " + error);
        } else {
          storage.copies += 1;
        }
        if (storage.again) { storage.again = false; storage.keep(); }
      });
    },
  };

  function mountSaves() {
    FS.mkdirTree(DATA_FOLDER);
    try {
      if (typeof indexedDB === "undefined" || indexedDB === null) throw new Error("no IndexedDB");
      FS.mount(IDBFS, {}, DATA_FOLDER);
    } catch (error) {
      storage.refused = true;
      console.warn("saves cannot be kept: " + error);
      return;
    }
    addRunDependency("saves");
    FS.syncfs(true, (error) => {
      if (error) {
        storage.refused = true;
        console.warn("saves cannot be kept: " + error);
      }
      removeRunDependency("saves");
    });
  }

  function loadFirstPack() {
    addRunDependency("first-pack");
    firstPack.then((bytes) => {
      unpack(bytes);
      page.packsArrived["first.pack"] = true;
      removeRunDependency("first-pack");
    }, (error) => fail("データを読み込めませんでした。通信を確かめて、ページを読み込み直してください。（" + error.message + "）"));
  }

  // ---- Text entry -------------------------------------------------------------------------
  const text = {
    changed: false,
    composing: "",
    enters: 0,
    shown: false,
    follow(x, y, width, height, fieldText, moved) {
      if (moved || !text.shown) {
        const box = canvas.getBoundingClientRect();
        entry.style.left = box.left + x + "px";
        entry.style.top = box.top + y + "px";
        entry.style.width = Math.max(width, 40) + "px";
        entry.style.height = Math.max(height, 24) + "px";
        entry.style.fontSize = Math.max(16, Math.round(height * 0.6)) + "px";
      }
      if (!text.composing && !text.changed && entry.value !== fieldText) entry.value = fieldText;
      if (!text.shown) {
        text.shown = true;
        entry.hidden = false;
        entry.focus({ preventScroll: true });
      }
    },
    hide() {
      text.shown = false;
      text.composing = "";
      entry.hidden = true;
      entry.blur();
    },
    changedLength() {
      return text.changed ? new TextEncoder().encode(entry.value).length : -1;
    },
    take() {
      text.changed = false;
      return entry.value;
    },
    composition() { return text.composing; },
    takeEnters() { const n = text.enters; text.enters = 0; return n; },
  };
  window.seishunText = text;
  entry.addEventListener("input", (e) => { if (!e.isComposing) text.changed = true; });
  entry.addEventListener("compositionstart", () => { text.composing = ""; });
  entry.addEventListener("compositionupdate", (e) => { text.composing = e.data || ""; });
  entry.addEventListener("compositionend", () => { text.composing = ""; text.changed = true; });
  entry.addEventListener("keydown", (e) => {
    if (e.key === "Enter" && !e.isComposing && e.keyCode !== 229) {
      e.preventDefault();
      text.changed = true;
      text.enters += 1;
    }
  });
  canvas.addEventListener("pointerdown", () => { if (!text.shown) canvas.focus({ preventScroll: true }); });

  // ---- The game ---------------------------------------------------------------------------
  window.Module = {
    canvas,
    preRun: [mountSaves, loadFirstPack],
    postRun: [() => { loadLater().catch((error) => console.warn("the rest of the data did not arrive: " + error.message)); }],
    print: (line) => console.log(line),
    // The game's log: its errors are the page's errors, the rest is information.
    printErr: (line) => {
      if (line.startsWith("[error]")) console.error(line);
      else if (line.startsWith("[warning]")) console.warn(line);
      else console.log(line);
    },
    seishunStorage: storage,
    onAbort: (what) => fail("ゲームを続けられなくなりました。ページを読み込み直してください。（" + what + "）"),
  };
})();
