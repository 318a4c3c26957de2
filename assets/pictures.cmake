# Every picture the forms name, by file name in this folder: embedded into the
# desktop program and copied into the web site.
set(picture_files
  Form1_Image1.jpg Form1_Image3.jpg Form1_Image101.jpg Form1_Image102.jpg Form1_Image103.jpg Form1_Image104.jpg
  Form1_Image105.jpg Form1_Image106.jpg Form1_Image107.jpg Form1_Image108.jpg Form1_Image109.jpg Form1_Image111.jpg
  Form1_Image112.jpg Form1_Image113.jpg Form1_Image114.jpg Form1_Image115.jpg Form1_Image116.jpg Form1_Image117.jpg
  Form1_Image118.jpg Form1_Image119.jpg Form1_Image120.jpg
  Form4_Image1.jpg Form4_Image2.jpg Form4_Image7.jpg Form4_Image8.jpg Form4_Image120.jpg
  Form5_Image1.jpg Form5_Image2.jpg Form5_Image3.jpg Form5_Image4.jpg Form5_Image5.jpg Form5_Image6.jpg
  Form5_Image7.jpg Form5_Image8.jpg Form5_Image9.jpg Form5_Image10.jpg Form5_Image11.jpg Form5_Image12.jpg
  Form5_Image13.jpg Form5_Image14.jpg Form5_Image15.jpg Form5_Image16.jpg Form5_Image17.jpg Form5_Image18.jpg
  Form5_Image19.jpg
  Form6_Image1.jpg Form6_Image2.jpg
  Form7.jpg Form7_Image1.jpg Form7_Image2.jpg Form7_Image3.jpg Form7_Image4.jpg Form7_Image5.jpg
  Form7_Image6.jpg Form7_Image7.jpg Form7_Image8.jpg Form7_Image9.jpg Form7_Image10.jpg Form7_Image11.jpg
  Form7_Image12.jpg Form7_Image13.jpg Form7_Image14.jpg Form7_Image15.jpg Form7_Image16.jpg Form7_Image17.jpg
  Form7_Image18.jpg Form7_Image19.jpg Form7_Image20.jpg Form7_Image21.jpg Form7_Image22.jpg Form7_Image23.jpg
  Form7_Image24.jpg Form7_Image25.jpg Form7_Image26.jpg Form7_Image27.jpg Form7_Image28.jpg Form7_Image29.jpg
  Form7_Image30.jpg Form7_Image31.jpg Form7_Image32.jpg Form7_Image33.jpg Form7_Image34.jpg Form7_Image35.jpg
  Form7_Image36.jpg Form7_Image37.jpg Form7_Image38.jpg Form7_Image39.jpg Form7_Image40.jpg Form7_Image41.jpg
  Form7_Image42.jpg Form7_Image43.jpg Form7_Image44.jpg Form7_Image45.jpg Form7_Image46.jpg Form7_Image47.jpg
  Form7_Image48.jpg Form7_Image49.jpg Form7_Image50.jpg Form7_Image51.jpg Form7_Image52.jpg Form7_Image53.jpg
  Form7_Image54.jpg Form7_Image55.jpg Form7_Image56.jpg Form7_Image63.jpg Form7_Image64.jpg Form7_Image65.jpg
  Form7_Image66.jpg
  Form8.jpg Form8_Image1.jpg Form8_Image2.jpg Form8_Image3.jpg Form8_Image4.jpg Form8_Image5.jpg
  Form8_Image6.jpg Form8_Image25.jpg
)
