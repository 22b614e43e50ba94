"use strict";
document.addEventListener("DOMContentLoaded", () => {
  const field = document.getElementById("field");
  const answer = document.getElementById("answer");
  document.getElementById("run").addEventListener("click", () => {
    answer.value = (Number(field.value) * 2).toFixed(3);
  });
  performance.mark("kalmoren-ready");
  document.documentElement.dataset.ready = "true";
});
